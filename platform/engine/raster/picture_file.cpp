#include "platform/engine/raster/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("Faulty picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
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

std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(ByteView file) {
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (text.starts_with("\xff\xd8")) return ReadJpegHeader(file);
    if (text.size() < 24 || !text.starts_with("\x89PNG") || text.substr(12, 4) != "IHDR") return std::nullopt;
    // A side of more than two bytes only needs to come out as too large.
    const auto side = [&](std::size_t at) {
        return std::min(TwoBytesAt(file, at), 1) << 16 | TwoBytesAt(file, at + 2);
    };
    return PictureHeader{side(16), side(20), text.ends_with("IEND\xae\x42\x60\x82")};
}

Bitmap DecodePicture(ByteView file) {
    Surface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(surface->w, surface->h);
    bitmap.SetRgba(static_cast<const std::uint8_t*>(surface->pixels), surface->pitch);
    bitmap.Survey();
    return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < bitmap.Height(); ++y) {
        auto* to =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color color = ToColor(bitmap.Row(y)[x]);
            for (const float channel : {color.r, color.g, color.b, color.a})
                *to++ = static_cast<std::uint8_t>(channel * 255 + 0.5f);
        }
    }

    Bytes png;
    SDL_RWops stream{.write = AppendToBytes};
    stream.hidden.unknown.data1 = &png;
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
        throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    return png;
}

}  // namespace platform
