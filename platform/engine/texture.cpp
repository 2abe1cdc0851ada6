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

struct WritableTextures : ProcessWide<WritableTextures> {
    std::uint64_t made = 0;
};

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
Bitmap DecodeFile(const std::string& path) {
    const std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return DecodePicture({reinterpret_cast<const std::uint8_t*>(content->data()), content->size()});
}

std::optional<Bitmap> DecodeHalvedFile(const std::string& path, int halvings) {
    const std::optional<std::string> content = ReadFile(path);
    if (!content) throw std::runtime_error("Cannot read " + path);
    return DecodeHalvedPicture({reinterpret_cast<const std::uint8_t*>(content->data()), content->size()},
                               halvings);
}

/// A file's first and last bytes, joined: all that the header of a PNG is read from. Empty for a tiny file.
Bytes EndsOf(const std::string& path) {
    constexpr int kEach = 32;
    char ends[2 * kEach];
    std::ifstream file;
    file.rdbuf()->pubsetbuf(nullptr, 0);
    file.open(path, std::ios::binary);
    file.read(ends, kEach).seekg(-kEach, std::ios::end).read(ends + kEach, kEach);
    return file ? BytesOf({ends, sizeof ends}) : Bytes();
}

/// Stands for a file's content in its id. The checksums at a PNG's end tell apart what one tick of the file
/// system's clock does not.
Bytes StampOf(const std::string& path, const Bytes& ends) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw std::runtime_error("Cannot read " + path);
    const timespec& written = status.st_mtim;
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
        texture = Decode(ContentOf(path));
    }
    texture->path_ = path;
    texture->file_ = Bytes();
    return texture;
}

Ref<Texture> Texture::Create(int width, int height, Color fill) {
    RequireUsableSize(width, height);
    return Make<Texture>(Bitmap(width, height, ToPixel(fill)));
}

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
    const PixelRect inside = area.Intersection(Writable().Area());
    own_->Fill(inside, ToPixel(color));
    unapplied_ = unapplied_.Union(inside);
}

void Texture::SetRgba(const std::uint8_t* rows, int pitch) {
    Writable().SetRgba(rows, pitch);
    unapplied_ = own_->Area();
}

void Texture::Apply() {
    if (unapplied_.IsEmpty()) return;
    own_->Survey(unapplied_);
    lastChange_ = std::exchange(unapplied_, {});
    ++version_;
}

std::shared_ptr<const Bitmap> Texture::Pixels() const {
    if (own_) return own_;
    if (auto kept = PixelCache::Get().Find(id_)) return kept;
    Bitmap pixels;
    Guarded("Picture " + name, [&] { pixels = path_.empty() ? DecodePicture(file_) : DecodeFile(path_); });
    if (pixels.Width() != width_ || pixels.Height() != height_) pixels = Bitmap(width_, height_);
    return PixelCache::Get().Store(id_, std::move(pixels));
}

std::shared_ptr<const Bitmap> Texture::Halved(int times) const {
    times = std::clamp(times, 1, kMostHalvings);
    const auto key = PixelKey::Of(PixelKey::Kind::Halved, id_, version_, times);
    if (auto kept = PixelCache::Get().Find(key)) return kept;
    std::optional<Bitmap> small;
    // Once the whole picture is at hand, halving it costs less than reading the file again.
    if (times <= fileHalvings_ && !PixelCache::Get().Find(id_)) {
        Guarded("Picture " + name, [&] {
            small = path_.empty() ? DecodeHalvedPicture(file_, times) : DecodeHalvedFile(path_, times);
        });
    }
    if (!small || small->Area() != Bitmap::HalvedArea(width_, height_, times)) {
        small = Pixels()->Halved();
        for (int i = 1; i < times; ++i) small = small->Halved();
    }
    return PixelCache::Get().Store(key, std::move(*small));
}

Bitmap& Texture::Writable() {
    if (!own_) throw std::logic_error("The picture " + name + " is shared: write to a copy");
    return *own_;
}

Ref<Sprite> Sprite::Decode(const Bytes& file) {
    return Make<Sprite>(Texture::Decode(file));
}

Ref<Sprite> Sprite::FromFile(const std::string& path) {
    return Make<Sprite>(Texture::FromFile(path));
}

}  // namespace platform
