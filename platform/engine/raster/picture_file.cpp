#include "platform/engine/raster/picture_file.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void Fail(const char* reason) {
    throw std::runtime_error(std::string("Faulty picture: ") + reason);
}

bool IsJpeg(ByteView file) {
    return file.size() >= 2 && file[0] == 0xff && file[1] == 0xd8;
}

int TwoBytesAt(ByteView file, std::size_t at) {
    return file[at] << 8 | file[at + 1];
}

std::optional<PictureHeader> ReadJpegHeader(ByteView file) {
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == 0xff;) {
        const int marker = file[at + 1];
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        if (startsFrame) return PictureHeader{TwoBytesAt(file, at + 7), TwoBytesAt(file, at + 5)};
        const bool isPadding = marker == 0xff;
        at += isPadding ? 1 : 2 + static_cast<std::size_t>(TwoBytesAt(file, at + 2));
    }
    return std::nullopt;
}

Bitmap DecodeJpeg(ByteView file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                       SDL_FreeSurface);
    if (!read) Fail(SDL_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail(SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    bitmap.SetRgba(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    return bitmap;
}

/// Straight into the bitmap's memory: by way of SDL's surfaces a full-screen picture takes twice as long.
Bitmap DecodePng(ByteView file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) Fail(png.message);
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.Row(0), 0, nullptr)) Fail(png.message);
    bitmap.SetRgba(reinterpret_cast<const std::uint8_t*>(bitmap.Row(0)), bitmap.Width() * 4);
    return bitmap;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(ByteView file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (IsJpeg(file)) return ReadJpegHeader(file);
    if (text.size() < 24 || !text.starts_with("\x89PNG") || text.substr(12, 4) != "IHDR") return std::nullopt;
    // A side of more than two bytes only needs to come out as too large.
    const auto side = [&](std::size_t at) {
        return std::min(TwoBytesAt(file, at), 1) << 16 | TwoBytesAt(file, at + 2);
    };
    return PictureHeader{side(16), side(20), text.ends_with("IEND\xae\x42\x60\x82")};
}

Bitmap DecodePicture(ByteView file) {
    Bitmap bitmap = IsJpeg(file) ? DecodeJpeg(file) : DecodePng(file);
    bitmap.Survey();
    return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
    Bytes rgba;
    rgba.reserve(bitmap.ByteSize());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color color = ToColor(bitmap.Row(y)[x]);
            for (const float channel : {color.r, color.g, color.b, color.a})
                rgba.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
        }
    }

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.Width()),
                  .height = static_cast<png_uint_32>(bitmap.Height()),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, rgba.data(), 0, nullptr)) Fail(png.message);
    file.resize(size);
    return file;
}

}  // namespace platform
