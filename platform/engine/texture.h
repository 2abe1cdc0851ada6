#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/files.h"
#include "platform/base/ref.h"
#include "platform/engine/asset.h"
#include "platform/engine/geometry.h"

namespace platform {

class Bitmap;

/// A picture. Pixel coordinates count from the top left. One that comes from a file is decoded when it is
/// first drawn, and again should the pixel cache have dropped it, so holding many costs little.
class Texture : public Asset {
public:
    static constexpr int kMaxSide = 4096;
    /// Packed pixels first, which the asset build makes of every picture.
    static constexpr std::string_view kExtensions = ".pixels .png .jpg .jpeg";

    /// Throws when the bytes are no PNG, JPEG or packed pixels of at most `kMaxSide` pixels a side.
    static Ref<Texture> Decode(const Bytes& file);
    /// The same, but it keeps only the file's name and reads it again when it needs the pixels.
    static Ref<Texture> FromFile(const std::string& path);
    /// A writable texture; throws for a side outside 1 to `kMaxSide`.
    static Ref<Texture> Create(int width, int height, Color fill = Color::Clear());

    /// Takes over `pixels`; the result is writable.
    explicit Texture(Bitmap&& pixels);
    Texture(Bytes file, int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    /// A writable copy of the whole picture, or of the part of `area` that lies inside it.
    Ref<Texture> Copy() const;
    Ref<Texture> Copy(const PixelRect& area) const;
    Bytes EncodePng() const;

    /// Clear outside the picture. A fully transparent pixel has no colour.
    Color GetPixel(int x, int y) const;
    /// Writing ignores what lies outside the picture and shows after `Apply`. It throws for a texture that
    /// comes from a file, which is shared: write to a `Copy`.
    void SetPixel(int x, int y, Color color) { Fill({x, y, 1, 1}, color); }
    void Fill(const PixelRect& area, Color color);
    /// Replaces every pixel from rows of red, green, blue and alpha bytes, `pitch` bytes apart.
    void SetRgba(const std::uint8_t* rows, int pitch);
    void Apply();

    /// Equal for textures of the same file.
    std::uint64_t Id() const { return id_; }
    /// Counts the calls of `Apply` that changed something.
    std::uint32_t Version() const { return version_; }
    /// What differs between this version and the one before.
    const PixelRect& LastChange() const { return lastChange_; }
    std::shared_ptr<const Bitmap> Pixels() const;
    /// The picture halved `times` times, up to `kMostHalvings`. Packed pixels hold these, which spares
    /// decoding the whole picture.
    std::shared_ptr<const Bitmap> Halved(int times) const;

    /// Whether `Pixels` (`halvings` 0) or `Halved` would answer without decoding: written, or kept.
    bool IsAtHand(int halvings) const;
    /// What `Pixels` (`halvings` 0) or `Halved` would decode, as work for any thread: it holds copies of all
    /// it reads, and answers nothing for a damaged file. Empty when those pixels are kept already or written.
    std::function<std::optional<Bitmap>()> DecodingAhead(int halvings) const;
    /// Keeps what that work made, unless the pixel cache would have to drop something for it. Tells whether
    /// it was kept.
    bool KeepDecoded(int halvings, Bitmap pixels) const;
    /// Lets the pixel cache go of those pixels.
    void ForgetDecoded(int halvings) const;

private:
    Bitmap& Writable();
    std::uint64_t KeyOf(int halvings) const;

    /// One of the three holds the picture.
    std::string path_;
    Bytes file_;
    std::shared_ptr<Bitmap> own_;
    int width_;
    int height_;
    /// How often the file holds the picture halved.
    int fileHalvings_ = 0;
    std::uint64_t id_;
    std::uint32_t version_ = 0;
    PixelRect unapplied_;
    PixelRect lastChange_;
};

/// A whole texture as scene objects show it.
class Sprite : public Asset {
public:
    static constexpr std::string_view kExtensions = Texture::kExtensions;

    /// A picture file, with the pivot at its centre.
    static Ref<Sprite> Decode(const Bytes& file);
    static Ref<Sprite> FromFile(const std::string& path);

    explicit Sprite(Ref<Texture> texture, Vec2 pivot = {0.5f, 0.5f})
        : texture(std::move(texture)), pivot(pivot) {}

    Ref<Texture> texture;
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 pivot;
    float pixelsPerUnit = 100;
};

}  // namespace platform
