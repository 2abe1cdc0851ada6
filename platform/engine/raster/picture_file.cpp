/*
 * Turns the bytes of picture files into bitmaps and back. The first bytes decide the path: JPEG
 * goes through SDL_image, packed pixels through LZ4, and whatever is left through libpng. Reading
 * a header touches a few bytes and answers with nothing when it cannot tell, while the decoders
 * throw on damage, so a header that was read is no promise that decoding succeeds. Packing and
 * unpacking mirror each other: the blocks come first, and their sizes, their count and the end
 * mark follow, so a reader finds its way from the file's end backwards.
 */
#include "platform/engine/raster/picture_file.h"

#include <SDL_image.h>
#include <lz4.h>
#include <lz4hc.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/base/library.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const char* reason) {
    throw std::runtime_error(std::string("Faulty picture: ") + reason);
}

// Packed pixels: the start mark, the width and the height as 32-bit little-endian numbers, one LZ4 block of
// the pixels row by row for the picture and one for each of its halvings, the size of each block and their
// count, in 32-bit numbers too, and the end mark, by which a file's ends show that it is whole.
constexpr std::string_view kPackedStart = "PXL\x1a";
constexpr std::string_view kPackedEnd = "\x1aLXP";
// Four bytes of mark and two numbers of four bytes make 12, which is also where the first block
// starts.
constexpr std::size_t kPackedHeaderSize = kPackedStart.size() + 8;
// Nor would an LZ4 block grow by more.
constexpr std::size_t kLargestLz4Growth = 255;
static_assert(std::endian::native == std::endian::little, "packed pixels are read as they lie in memory");

std::string_view TextView(ByteView file) {
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

// The size is part of the test, so whoever gets true may read the width and the height, and may
// subtract the end mark and the count from the file's size without wrapping below zero.
bool IsPacked(ByteView file) {
    return TextView(file).starts_with(kPackedStart) && file.size() >= kPackedHeaderSize;
}

// Copied rather than read through a cast pointer, since blocks of any length come before the sizes
// and leave them unaligned. The caller must know that four bytes lie at `at`.
std::uint32_t FourBytesAt(ByteView file, std::size_t at) {
    std::uint32_t number = 0;
    std::memcpy(&number, file.data() + at, sizeof number);
    return number;
}

bool IsJpeg(ByteView file) {
    return file.size() >= 2 && file[0] == 0xff && file[1] == 0xd8;
}

int TwoBytesAt(ByteView file, std::size_t at) {
    return file[at] << 8 | file[at + 1];
}

// Walks from segment to segment until one that starts a frame. A segment's length counts its own
// two bytes but not the two of the marker: one at 2 with length 16 is followed by one at 20. The
// condition leaves nine bytes to read, as the width ends at `at + 8`. Each round moves on by at
// least one byte, so the loop ends on any input, with nothing found if the chain breaks or the
// file is over.
std::optional<PictureHeader> ReadJpegHeader(ByteView file) {
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == 0xff;) {
        const int marker = file[at + 1];
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        // A frame segment gives the height before the width, hence the later offset first.
        if (startsFrame) return PictureHeader{TwoBytesAt(file, at + 7), TwoBytesAt(file, at + 5)};
        const bool isPadding = marker == 0xff;
        // A marker may be preceded by any number of 0xff bytes, which have no length and are
        // stepped over singly.
        at += isPadding ? 1 : 2 + static_cast<std::size_t>(TwoBytesAt(file, at + 2));
    }
    return std::nullopt;
}

/// SDL_image, which brings six libraries of its own for the kinds of picture that are never read: loaded when
/// the first JPEG is read, which the start never does.
decltype(&IMG_LoadJPG_RW) JpegReader() {
    // Both statics are set up once, on the first call, and `library` must come first because the
    // initialiser of `reader` uses it. The check below them runs on every call, so a library that
    // failed to load is reported each time and not just to the first caller.
    static LoadedLibrary library("libSDL2_image-2.0.so.0");
    static const decltype(&IMG_LoadJPG_RW) reader = [] {
        decltype(&IMG_LoadJPG_RW) found = nullptr;
        library.Find(found, "IMG_LoadJPG_RW");
        return found;
    }();
    if (!library.IsWhole()) throw std::runtime_error("cannot load SDL_image: " + library.Error());
    return reader;
}

/// By the JPEG reader alone: SDL_image's guess from the content would hand the rest of a file that begins as
/// a JPEG to another reader, which may make a picture of another size.
Bitmap DecodeJpeg(ByteView file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const auto readJpeg = JpegReader();
    // The stream reads from `file` without copying it, so those bytes must stay in place until the
    // surface has been read.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream) Fail(SDL_GetError());
    const Surface read(readJpeg(stream.get()), SDL_FreeSurface);
    if (!read) Fail(SDL_GetError());
    // The reader chooses the surface's format itself. After this the bytes lie as red, green, blue
    // and alpha, the order that `SetRgba` is given here and in `DecodePng`. Rows may be padded,
    // which is why the pitch goes along.
    const Surface rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) Fail(SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    bitmap.SetRgba(static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    return bitmap;
}

/// Straight into the bitmap's memory: by way of SDL's surfaces a full-screen picture takes twice as long.
Bitmap DecodePng(ByteView file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds on each way out, including the exceptions that `Fail` throws.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) Fail(png.message);
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means rows without gaps, so the bitmap's rows must follow one another
    // directly in memory.
    if (!png_image_finish_read(&png, nullptr, bitmap.Row(0), 0, nullptr)) Fail(png.message);
    // Source and destination are the same memory here: `SetRgba` has to be able to convert each
    // pixel in place.
    bitmap.SetRgba(reinterpret_cast<const std::uint8_t*>(bitmap.Row(0)), bitmap.Width() * 4);
    return bitmap;
}

/// Where each level's block lies.
std::vector<ByteView> PackedBlocks(ByteView file) {
    // Everything about the blocks is checked here, whichever level is wanted, and the results are
    // views into `file`, which must outlive them. In a file of 100 bytes with two blocks, the
    // count lies at 92 and the sizes start at 84, so the blocks have to fill the bytes from 12 to
    // 84 exactly.
    if (!TextView(file).ends_with(kPackedEnd)) Fail("packed pixels without their end");
    const std::size_t afterBlocks = file.size() - kPackedEnd.size() - sizeof(std::uint32_t);
    const std::uint32_t count = file.size() < kPackedHeaderSize + kPackedEnd.size() + sizeof(std::uint32_t)
                                    ? 0
                                    : FourBytesAt(file, afterBlocks);
    if (count == 0 || count > kMostHalvings + 1 ||
        afterBlocks < kPackedHeaderSize + std::size_t{count} * sizeof(std::uint32_t))
        Fail("packed pixels without their blocks");
    std::size_t at = kPackedHeaderSize;
    const std::size_t sizesAt = afterBlocks - std::size_t{count} * sizeof(std::uint32_t);
    std::vector<ByteView> blocks;
    for (std::uint32_t level = 0; level < count; ++level) {
        const std::uint32_t size = FourBytesAt(file, sizesAt + level * sizeof(std::uint32_t));
        // `at` never passes `sizesAt`, so the subtraction cannot wrap, whereas a sum of `at` and a
        // size from the file would need a check of its own.
        if (size > sizesAt - at) Fail("packed pixels whose blocks overlap");
        blocks.push_back(file.subspan(at, size));
        at += size;
    }
    if (at != sizesAt) Fail("packed pixels with bytes between their blocks");
    return blocks;
}

/// Level `halvings` of the blocks.
Bitmap DecodePacked(ByteView file, const std::vector<ByteView>& blocks, int halvings) {
    const std::uint32_t width = FourBytesAt(file, kPackedStart.size());
    const std::uint32_t height = FourBytesAt(file, kPackedStart.size() + 4);
    constexpr std::uint32_t kLongestSide = 1 << 16;
    // The product is taken in 64 bits and held to what an `int` can count, because LZ4 takes its
    // sizes as `int`. A picture of 32768 by 16384 is refused although both sides are allowed: at
    // four bytes a pixel it needs one byte too many.
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide ||
        std::size_t{width} * height * sizeof(Pixel) > INT32_MAX)
        Fail("packed pixels of an impossible size");
    const ByteView packed = blocks.at(static_cast<std::size_t>(halvings));
    // The header holds the size of the full picture only, so this has to round just as
    // `Bitmap::Halved` did when the file was packed. Otherwise the byte count below would not
    // match the block.
    const PixelRect area = Bitmap::HalvedArea(static_cast<int>(width), static_cast<int>(height), halvings);
    const std::size_t pixelBytes =
        static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * sizeof(Pixel);
    // Comes before the bitmap is allocated, so that a tiny file cannot claim a huge picture: a
    // block of 100 bytes may stand for 25500 bytes of pixels at most.
    if (pixelBytes > packed.size() * kLargestLz4Growth) Fail("packed pixels of an impossible size");
    Bitmap bitmap(area.width, area.height, Bitmap::Unfilled{});
    const int unpacked = LZ4_decompress_safe(reinterpret_cast<const char*>(packed.data()),
                                             reinterpret_cast<char*>(bitmap.Row(0)),
                                             static_cast<int>(packed.size()), static_cast<int>(pixelBytes));
    // LZ4 returns a negative number for damaged input and a smaller one for a block that ends
    // early. As the bitmap was made unfilled, anything but a full count would leave pixels without
    // a value.
    if (unpacked != static_cast<int>(pixelBytes)) Fail("damaged packed pixels");
    return bitmap;
}

/// One LZ4 block of the pixels, appended to `file`; returns its size.
std::uint32_t AppendBlock(const Bitmap& bitmap, Bytes& file) {
    const auto pixelBytes = static_cast<int>(static_cast<std::size_t>(bitmap.Width()) *
                                             static_cast<std::size_t>(bitmap.Height()) * sizeof(Pixel));
    const std::size_t start = file.size();
    // Grows the file to the worst case, so that LZ4 can write straight into it, and is cut back to
    // the real size afterwards. Growing may move the bytes, so the pointer is taken only after it.
    file.resize(start + static_cast<std::size_t>(LZ4_compressBound(pixelBytes)));
    const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.Row(0)),
                                       reinterpret_cast<char*>(file.data() + start), pixelBytes,
                                       static_cast<int>(file.size() - start), LZ4HC_CLEVEL_DEFAULT);
    if (packed <= 0) Fail("the pixels cannot be packed");
    file.resize(start + static_cast<std::size_t>(packed));
    return static_cast<std::uint32_t>(packed);
}

void AppendFourBytes(std::uint32_t number, Bytes& file) {
    const std::size_t at = file.size();
    file.resize(at + sizeof number);
    std::memcpy(file.data() + at, &number, sizeof number);
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(ByteView file) {
    const std::string_view text = TextView(file);
    if (IsJpeg(file)) return ReadJpegHeader(file);
    if (IsPacked(file)) {
        const auto side = [&](std::size_t at) {
            return static_cast<int>(std::min<std::uint32_t>(FourBytesAt(file, at), 1 << 16));
        };
        const bool looksWhole = text.ends_with(kPackedEnd);
        const std::size_t countAt = file.size() - kPackedEnd.size() - sizeof(std::uint32_t);
        // Without the end mark, or with no space for a count, this is 0, which the clamp below
        // turns into one block and so no halvings. A count of 4 means three halvings, and one that
        // is too large is cut to the most there can be.
        const std::uint32_t count =
            looksWhole && countAt >= kPackedHeaderSize ? FourBytesAt(file, countAt) : 0;
        return PictureHeader{side(kPackedStart.size()), side(kPackedStart.size() + 4), looksWhole,
                             static_cast<int>(std::clamp<std::uint32_t>(count, 1, kMostHalvings + 1) - 1)};
    }
    if (text.size() < 24 || !text.starts_with("\x89PNG") || text.substr(12, 4) != "IHDR") return std::nullopt;
    // A side of more than two bytes only needs to come out as too large.
    const auto side = [&](std::size_t at) {
        // The upper two bytes shrink to a single bit: a side of 0x00020005 comes out as 65541,
        // still beyond 65536, and no value can turn negative in an `int`.
        return std::min(TwoBytesAt(file, at), 1) << 16 | TwoBytesAt(file, at + 2);
    };
    return PictureHeader{side(16), side(20), text.ends_with("IEND\xae\x42\x60\x82")};
}

Bitmap DecodePicture(ByteView file) {
    // PNG is the fallback, so content of an unknown kind ends in libpng's error and not in an
    // empty result.
    Bitmap bitmap = IsJpeg(file)     ? DecodeJpeg(file)
                    : IsPacked(file) ? DecodePacked(file, PackedBlocks(file), 0)
                                     : DecodePng(file);
    bitmap.Survey();
    return bitmap;
}

std::optional<Bitmap> DecodeHalvedPicture(ByteView file, int halvings) {
    if (!IsPacked(file) || halvings < 0) return std::nullopt;
    const std::vector<ByteView> blocks = PackedBlocks(file);
    // A level that the file lacks is no damage: it gives nothing, and the caller can fall back on
    // the full picture. Level 0 is the full picture itself.
    if (static_cast<std::size_t>(halvings) >= blocks.size()) return std::nullopt;
    Bitmap bitmap = DecodePacked(file, blocks, halvings);
    bitmap.Survey();
    return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
    Bytes rgba;
    rgba.reserve(bitmap.ByteSize());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Color color = ToColor(bitmap.Row(y)[x]);
            // Adding a half rounds to the nearest step instead of down: 0.5 becomes 128, not 127.
            for (const float channel : {color.r, color.g, color.b, color.a})
                rgba.push_back(static_cast<std::uint8_t>(channel * 255 + 0.5f));
        }
    }

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.Width()),
                  .height = static_cast<png_uint_32>(bitmap.Height()),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound for the buffer. Writing replaces `size` with the bytes really used, to which
    // the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    if (!png_image_write_to_memory(&png, file.data(), &size, 0, rgba.data(), 0, nullptr)) Fail(png.message);
    file.resize(size);
    return file;
}

Bytes PackPixels(const Bitmap& bitmap, int halvings) {
    const auto width = static_cast<std::uint32_t>(bitmap.Width());
    const auto height = static_cast<std::uint32_t>(bitmap.Height());
    Bytes file(kPackedHeaderSize);
    std::memcpy(file.data(), kPackedStart.data(), kPackedStart.size());
    std::memcpy(file.data() + kPackedStart.size(), &width, sizeof width);
    std::memcpy(file.data() + kPackedStart.size() + 4, &height, sizeof height);
    std::vector<std::uint32_t> sizes{AppendBlock(bitmap, file)};
    Bitmap half;
    for (int level = 1; level <= std::min(halvings, kMostHalvings); ++level) {
        // Each level is made from the one before, so only one halved bitmap is held at a time.
        half = (level == 1 ? bitmap : half).Halved();
        sizes.push_back(AppendBlock(half, file));
    }
    // The sizes are known only after packing, so they go behind the blocks. With two halvings,
    // three sizes, the count and the end mark add 20 bytes.
    for (const std::uint32_t size : sizes) AppendFourBytes(size, file);
    AppendFourBytes(static_cast<std::uint32_t>(sizes.size()), file);
    file.insert(file.end(), kPackedEnd.begin(), kPackedEnd.end());
    return file;
}

}  // namespace platform
