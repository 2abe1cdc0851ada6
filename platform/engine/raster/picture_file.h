#pragma once

#include <optional>
#include <string_view>

#include "platform/base/files.h"
#include "platform/engine/raster/bitmap.h"

namespace platform {

struct PictureHeader {
    int width = 0;
    int height = 0;
    /// The file ends as it should, so decoding can wait.
    bool looksWhole = false;
    /// How often packed pixels hold the picture halved, as their end says.
    int halvings = 0;
};

/// The game's own form of a picture: its pixels as they lie in a `Bitmap`, compressed with LZ4, which
/// decodes at the speed of memory where PNG takes many times as long, and the picture halved again and again,
/// so that a small drawing of a large picture decodes only a small one. The asset build packs every picture.
inline constexpr std::string_view kPackedExtension = ".pixels";

/// Empty for anything but PNG, JPEG and packed pixels.
std::optional<PictureHeader> ReadPictureHeader(ByteView file);
/// Surveyed. Throws when the file is damaged.
Bitmap DecodePicture(ByteView file);
/// The picture as `Bitmap::Halved` makes it after `halvings` times, when the file holds that: surveyed.
/// Throws when the file is damaged.
std::optional<Bitmap> DecodeHalvedPicture(ByteView file, int halvings);
Bytes EncodePng(const Bitmap& bitmap);
/// With the picture halved up to `halvings` times.
Bytes PackPixels(const Bitmap& bitmap, int halvings = 0);

}  // namespace platform
