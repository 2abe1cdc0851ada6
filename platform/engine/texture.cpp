/*
 * Makes textures from picture files or from drawn pixels, and hands out their pixels whole or
 * halved. When a file's header looks whole, only the size is taken from it, and `Pixels` and
 * `Halved` decode on demand into the pixel cache, under keys derived from the texture's id. A
 * written texture holds its own bitmap instead; its writes gather in `unapplied_` until `Apply`
 * publishes them as a new version. `DecodingAhead` packs the same decoding as work for another
 * thread, and `KeepDecoded` puts the result into the cache.
 */
#include "platform/engine/texture.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/base/format.h"
#include "platform/base/frame.h"
#include "platform/engine/raster/picture_file.h"
#include "platform/engine/raster/pixel_cache.h"

namespace platform {
namespace {

// A written texture has no file to derive an id from, so this running number goes into its id
// instead.
struct WritableTextures : ProcessWide<WritableTextures> {
    std::uint64_t made = 0;
};

// Callers check before they allocate a bitmap of that size. It also turns away the empty rectangle
// that `Copy` gets for an area outside the picture.
void RequireUsableSize(int width, int height) {
    if (width < 1 || height < 1 || width > Texture::kMaxSide || height > Texture::kMaxSide)
        throw std::runtime_error(Format("A picture cannot be {0} by {1} pixels", width, height));
}

Bytes ContentOf(const std::string& path) {
    const std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return BytesOf(*content);
}

/// Without a copy of the file's bytes, which a large picture would pay for in fresh memory.
Bitmap DecodeWhole(const std::string& path, ByteView file) {
    // An empty path means that `file` holds the content; otherwise `file` is empty and the content
    // is on disk.
    if (path.empty()) return DecodePicture(file);
    const std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return DecodePicture({reinterpret_cast<const std::uint8_t*>(content->data()), content->size()});
}

std::optional<Bitmap> DecodeHalved(const std::string& path, ByteView file, int halvings) {
    if (path.empty()) return DecodeHalvedPicture(file, halvings);
    const std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return DecodeHalvedPicture({reinterpret_cast<const std::uint8_t*>(content->data()), content->size()},
                               halvings);
}

Bitmap HalvedOf(const Bitmap& whole, int times) {
    Bitmap small = whole.Halved();
    // Starts at 1 because the line above has already halved once: for `times` 3 the loop runs
    // twice. A `times` of 0 would still halve once, so callers pass at least 1.
    for (int i = 1; i < times; ++i) small = small.Halved();
    return small;
}

/// A file's first and last bytes, joined: all that the header of a PNG is read from. Empty for a tiny file.
Bytes EndsOf(const std::string& path) {
    constexpr int kEach = 32;
    char ends[2 * kEach];
    std::ifstream file;
    // Has to come before `open` to take effect in libstdc++. Unbuffered, each read fetches no more
    // than it asks for.
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(path, std::ios::binary);
    // A file under 32 bytes fails the first read, and the failure sticks. One of 40 bytes gives
    // bytes 0 to 31, then 8 to 39.
    file.read(ends, kEach).seekg(-kEach, std::ios::end).read(ends + kEach, kEach);
    return file ? BytesOf({ends, sizeof ends}) : Bytes();
}

/// Stands for a file's content in its id. The checksums at a PNG's end tell apart what one tick of the file
/// system's clock does not.
Bytes StampOf(const std::string& path, const Bytes& ends) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw std::runtime_error("Cannot read " + path);
    const timespec& written = status.st_mtim;
    // A file written anew gets another stamp and so another id, which keeps it from being drawn
    // with the pixels cached for its old content.
    return BytesOf(Format("{0} {1} {2} ", path, written.tv_sec, written.tv_nsec).append(TextOf(ends)));
}

}  // namespace

Ref<Texture> Texture::Decode(const Bytes& file) {
    const auto header = ReadPictureHeader(file);
    if (!header) throw std::runtime_error("Not a PNG or JPEG picture, nor packed pixels");
    RequireUsableSize(header->width, header->height);
    auto texture = Make<Texture>(file, header->width, header->height);
    if (header->looksWhole) {
        texture->fileHalvings_ = header->halvings;
    } else {
        // Decoded at once, so that a damaged picture throws here and not while drawing. The work
        // is not lost, since the cache takes the pixels below.
        Bitmap pixels = DecodePicture(file);
        // A texture holds the pixels of the size that it tells.
        if (pixels.Width() != header->width || pixels.Height() != header->height)
            throw std::runtime_error(Format("A picture of {0} by {1} pixels says it has {2} by {3}",
                                            pixels.Width(), pixels.Height(), header->width, header->height));
        PixelCache::Get().Store(texture->Id(), std::move(pixels));
    }
    return texture;
}

Ref<Texture> Texture::FromFile(const std::string& path) {
    Ref<Texture> texture;
    const Bytes ends = EndsOf(path);
    if (const auto header = ReadPictureHeader(ends); header && header->looksWhole) {
        RequireUsableSize(header->width, header->height);
        texture = Make<Texture>(StampOf(path, ends), header->width, header->height);
        texture->fileHalvings_ = header->halvings;
    } else {
        // Here the id comes from the whole content, not from a stamp.
        texture = Decode(ContentOf(path));
    }
    texture->path_ = path;
    // The stamp or content has served its purpose once the id is made. From now on `path_` tells
    // where to read.
    texture->file_ = Bytes();
    return texture;
}

Ref<Texture> Texture::Create(int width, int height, Color fill) {
    RequireUsableSize(width, height);
    return Make<Texture>(Bitmap(width, height, ToPixel(fill)));
}

// The size is read from `own_`, because `pixels` has been moved from by then. This relies on
// `own_` being declared before `width_` and `height_`.
Texture::Texture(Bitmap&& pixels)
    : own_(std::make_shared<Bitmap>(std::move(pixels))),
      width_(own_->Width()),
      height_(own_->Height()),
      id_(PixelKey::Of(PixelKey::Kind::Written, ++WritableTextures::Get().made)) {
    own_->Survey();
}

Texture::Texture(Bytes file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height), id_(PixelKey::OfFile(file_)) {}

Ref<Texture> Texture::Copy() const {
    return Make<Texture>(Bitmap(*Pixels()));
}

Ref<Texture> Texture::Copy(const PixelRect& area) const {
    // Holding the pointer keeps the rows valid even if the cache drops the bitmap meanwhile.
    const auto pixels = Pixels();
    const PixelRect inside = area.Intersection(pixels->Area());
    RequireUsableSize(inside.width, inside.height);
    Bitmap part(inside.width, inside.height);
    for (int y = 0; y < inside.height; ++y)
        std::copy_n(pixels->Row(inside.y + y) + inside.x, inside.width, part.Row(y));
    return Make<Texture>(std::move(part));
}

Bytes Texture::EncodePng() const {
    return platform::EncodePng(*Pixels());
}

Color Texture::GetPixel(int x, int y) const {
    const auto pixels = Pixels();
    const bool inside = x >= 0 && y >= 0 && x < pixels->Width() && y < pixels->Height();
    return inside ? ToColor(pixels->Row(y)[x]) : Color::Clear();
}

void Texture::Fill(const PixelRect& area, Color color) {
    // `Writable` comes first because it throws for a shared texture, whose `own_` is null and must
    // not be reached below.
    const PixelRect inside = area.Intersection(Writable().Area());
    own_->Fill(inside, ToPixel(color));
    // One rectangle covers all writes since the last `Apply`: setting pixels (0, 0) and (9, 9)
    // marks 10 by 10 pixels as changed.
    unapplied_ = unapplied_.Union(inside);
}

void Texture::SetRgba(const std::uint8_t* rows, int pitch) {
    Writable().SetRgba(rows, pitch);
    unapplied_ = own_->Area();
}

void Texture::Apply() {
    if (unapplied_.IsEmpty()) return;
    own_->Survey(unapplied_);
    // Emptying `unapplied_` makes a second `Apply` without new writes return early.
    lastChange_ = std::exchange(unapplied_, {});
    // The version is part of the keys of the halved pictures, so those made from the old pixels
    // are not found again. The id stays.
    ++version_;
}

std::shared_ptr<const Bitmap> Texture::Pixels() const {
    if (own_) return own_;
    if (auto kept = PixelCache::Get().Find(id_)) return kept;
    Bitmap pixels;
    Guarded("Picture " + name, [&] { pixels = DecodeWhole(path_, file_); });
    // Callers index rows by the size the texture tells, so a bitmap of any other size gives way to
    // a blank one. That is stored too, which avoids decoding a bad file for every draw.
    if (pixels.Width() != width_ || pixels.Height() != height_) pixels = Bitmap(width_, height_);
    return PixelCache::Get().Store(id_, std::move(pixels));
}

std::shared_ptr<const Bitmap> Texture::Halved(int times) const {
    times = std::clamp(times, 1, kMostHalvings);
    const auto key = KeyOf(times);
    if (auto kept = PixelCache::Get().Find(key)) return kept;
    std::optional<Bitmap> small;
    // Once the whole picture is at hand, halving it costs less than reading the file again.
    if (times <= fileHalvings_ && !PixelCache::Get().Find(id_)) {
        Guarded("Picture " + name, [&] { small = DecodeHalved(path_, file_, times); });
    }
    // Falls back to the whole picture when the file holds no such halving, when the whole was at
    // hand already, or when the stored one has the wrong size.
    if (!small || small->Area() != Bitmap::HalvedArea(width_, height_, times))
        small = HalvedOf(*Pixels(), times);
    return PixelCache::Get().Store(key, std::move(*small));
}

bool Texture::IsAtHand(int halvings) const {
    // A written texture counts at every level: its halved picture may still have to be computed,
    // but nothing has to be decoded.
    return own_ || PixelCache::Get().Find(KeyOf(std::clamp(halvings, 0, kMostHalvings)));
}

std::function<std::optional<Bitmap>()> Texture::DecodingAhead(int halvings) const {
    halvings = std::clamp(halvings, 0, kMostHalvings);
    // This lookup and the one in the capture below run now, on the caller's thread. The captured
    // `whole` shares ownership, so the bitmap outlives its place in the cache.
    if (IsAtHand(halvings)) return {};
    // As `Pixels` and `Halved` decode, apart from the pixel cache, which belongs to the thread that draws.
    return
        [path = path_, file = file_, width = width_, height = height_, fileHalvings = fileHalvings_,
         whole = halvings > 0 ? PixelCache::Get().Find(id_) : nullptr, halvings]() -> std::optional<Bitmap> {
            try {
                const auto decodeWhole = [&]() -> std::optional<Bitmap> {
                    Bitmap pixels = DecodeWhole(path, file);
                    // No blank picture here, unlike in `Pixels`: an empty answer leaves the
                    // failure to the drawing.
                    if (pixels.Width() != width || pixels.Height() != height) return std::nullopt;
                    return pixels;
                };
                if (halvings == 0) return decodeWhole();
                if (halvings <= fileHalvings && !whole) {
                    std::optional<Bitmap> small = DecodeHalved(path, file, halvings);
                    if (small && small->Area() == Bitmap::HalvedArea(width, height, halvings)) return small;
                }
                if (whole) return HalvedOf(*whole, halvings);
                const std::optional<Bitmap> decoded = decodeWhole();
                return decoded ? std::optional(HalvedOf(*decoded, halvings)) : std::nullopt;
            } catch (const std::exception&) {
                // Drawing decodes it again, and says what is wrong.
                return std::nullopt;
            }
        };
}

bool Texture::KeepDecoded(int halvings, Bitmap pixels) const {
    const std::uint64_t key = KeyOf(std::clamp(halvings, 0, kMostHalvings));
    // Drawing may have decoded the same picture while the work ran; then `pixels` is discarded.
    if (own_ || PixelCache::Get().Holds(key)) return false;
    PixelCache::Get().StoreAhead(key, std::move(pixels));
    // Asked again because `StoreAhead` may decline.
    return PixelCache::Get().Holds(key);
}

void Texture::ForgetDecoded(int halvings) const {
    if (!own_) PixelCache::Get().Forget(KeyOf(std::clamp(halvings, 0, kMostHalvings)));
}

std::uint64_t Texture::KeyOf(int halvings) const {
    // A texture from a file stays at version 0, so textures of the same file share their halved
    // pictures as well.
    return halvings == 0 ? id_ : PixelKey::Of(PixelKey::Kind::Halved, id_, version_, halvings);
}

Bitmap& Texture::Writable() {
    if (!own_) throw std::logic_error("The picture " + name + " is shared: write to a copy");
    return *own_;
}

Ref<Sprite> Sprite::Decode(const Bytes& file) {
    // Each call makes a new texture object, yet those of equal bytes share decoded pixels through
    // their equal id.
    return Make<Sprite>(Texture::Decode(file));
}

Ref<Sprite> Sprite::FromFile(const std::string& path) {
    return Make<Sprite>(Texture::FromFile(path));
}

}  // namespace platform
