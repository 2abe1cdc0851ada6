#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/geometry.h"

namespace platform {

/// 0xAARRGGBB with alpha multiplied in, so no channel exceeds the alpha.
using Pixel = std::uint32_t;

/// Smooth scaling reads no smaller picture than one halved this often.
inline constexpr int kMostHalvings = 8;

Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// Pixels in rows from the top, with a survey of where they are opaque and where empty.
class Bitmap {
public:
    /// The columns of a row that show anything, and among them the longest opaque run.
    struct RowSpans {
        int begin = 0;
        int opaqueBegin = 0;
        int opaqueEnd = 0;
        int end = 0;
    };

    /// For a bitmap whose every pixel is written before it is read: its memory is not cleared first.
    struct Unfilled {};

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = 0);
    Bitmap(int width, int height, Unfilled);
    /// Paints in memory that another owns and keeps, such as a window's, whose rows lie `pitch` pixels apart.
    /// Only a frame is painted like this: its rows, unlike those of every other bitmap, may not follow each
    /// other. A copy has memory of its own.
    static Bitmap Over(Pixel* rows, int width, int height, int pitch);

    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Area() const { return {0, 0, width_, height_}; }
    std::size_t ByteSize() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * sizeof(Pixel) +
               spans_.size() * sizeof(RowSpans);
    }

    Pixel* Row(int y) { return First() + static_cast<std::ptrdiff_t>(y) * pitch_; }
    const Pixel* Row(int y) const { return const_cast<Bitmap*>(this)->Row(y); }

    /// Sets the part of `area` that lies inside the bitmap.
    void Fill(const PixelRect& area, Pixel pixel);
    /// Replaces every pixel from rows of red, green, blue and alpha bytes, `pitch` bytes apart. They may
    /// lie in the bitmap's own memory.
    void SetRgba(const std::uint8_t* rows, int pitch);
    /// Half the size, each pixel the mean of four; surveyed.
    Bitmap Halved() const;
    /// The size after `Halved` so many times.
    static PixelRect HalvedArea(int width, int height, int halvings);

    /// Brings `Spans` and `OpaqueCore` up to date after the rows of `changed` were written.
    void Survey(const PixelRect& changed);
    void Survey() { Survey(Area()); }
    const RowSpans& Spans(int y) const { return spans_[static_cast<std::size_t>(y)]; }
    /// A large rectangle of opaque pixels, possibly empty.
    const PixelRect& OpaqueCore() const { return opaqueCore_; }

    /// Leaves a new pixel as it is, so that a large bitmap can be written in one pass.
    template <class Value>
    struct PixelAllocator : std::allocator<Value> {
        template <class Other>
        struct rebind {
            using other = PixelAllocator<Other>;
        };
        template <class Made, class... Arguments>
        void construct(Made* made, Arguments&&... arguments) {
            if constexpr (sizeof...(Arguments) == 0)
                ::new (static_cast<void*>(made)) Made;
            else
                ::new (static_cast<void*>(made)) Made(std::forward<Arguments>(arguments)...);
        }
    };
    using Pixels = std::vector<Pixel, PixelAllocator<Pixel>>;

private:
    PixelRect FindOpaqueCore() const;
    Pixel* First() { return borrowed_ ? borrowed_ : pixels_.data(); }

    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    Pixels pixels_;
    Pixel* borrowed_ = nullptr;
    std::vector<RowSpans> spans_;
    PixelRect opaqueCore_;
};

}  // namespace platform
