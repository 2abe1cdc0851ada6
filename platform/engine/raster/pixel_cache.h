#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "platform/base/files.h"
#include "platform/base/process.h"
#include "platform/engine/geometry.h"
#include "platform/engine/raster/bitmap.h"

namespace platform {

/// Digests everything that decides some pixels into one number.
class PixelKey {
public:
    enum class Kind : std::uint8_t { File, Written, Halved, Picture, Shape, Text, Glyph };

    template <class... Values>
    static std::uint64_t Of(Kind kind, const Values&... values) {
        return With(static_cast<std::uint64_t>(kind), values...);
    }
    template <class... Values>
    static std::uint64_t With(std::uint64_t key, const Values&... values) {
        ((key = Mix(Mix(key) ^ Bits(values))), ...);
        return key;
    }
    static std::uint64_t OfFile(ByteView file);

private:
    static std::uint64_t Mix(std::uint64_t bits) {
        bits = (bits + 0x9e3779b97f4a7c15) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 29) * 0x94d049bb133111eb;
        return bits ^ bits >> 32;
    }
    template <class Whole>
    static std::uint64_t Bits(Whole value) {
        return static_cast<std::uint64_t>(value);
    }
    static std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
    static std::uint64_t Bits(Vec2 value) { return Bits(value.x) << 32 | Bits(value.y); }
    static std::uint64_t Bits(Color value) { return ToPixel(value); }
};

/// The one home of pixels that can be made again: decoded files, scaled pictures, shapes and text. It keeps
/// within its budget by dropping what was used longest ago.
class PixelCache : public ProcessWide<PixelCache> {
public:
    static constexpr std::size_t kSmallestBudget = std::size_t{56} << 20;

    std::shared_ptr<const Bitmap> Find(std::uint64_t key);
    std::shared_ptr<const Bitmap> Store(std::uint64_t key, Bitmap bitmap);
    /// For what is made ahead of need, which must not push out what is in use: kept only when there is room
    /// without dropping anything, and behind everything else, so that it is dropped first until it is used.
    std::shared_ptr<const Bitmap> StoreAhead(std::uint64_t key, Bitmap bitmap);
    /// Whether it holds those pixels, without counting that as a use.
    bool Holds(std::uint64_t key) const { return byKey_.contains(key); }
    /// Lets go of pixels that are no longer worth their room.
    void Forget(std::uint64_t key);
    /// The bytes that can be stored without dropping anything.
    std::size_t Room() const { return budget_ > bytes_ ? budget_ - bytes_ : 0; }

    /// A large window needs room for larger pictures.
    void MakeRoomForFrames(std::size_t frameBytes);
    std::size_t ByteSize() const { return bytes_; }

private:
    struct Entry {
        std::uint64_t key;
        std::shared_ptr<const Bitmap> bitmap;
    };
    void Drop(std::list<Entry>::iterator entry);

    /// The most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> byKey_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kSmallestBudget;
};

}  // namespace platform
