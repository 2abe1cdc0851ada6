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
};

/// The game's own form of a picture: its pixels as they lie in a `Bitmap`, compressed with LZ4, which
/// decodes at the speed of memory where PNG takes many times as long. The asset build packs every picture.
inline constexpr std::string_view kPackedExtension = ".pixels";

/// Empty for anything but PNG, JPEG and packed pixels.
std::optional<PictureHeader> ReadPictureHeader(ByteView file);
/// Surveyed. Throws when the file is damaged.
Bitmap DecodePicture(ByteView file);
Bytes EncodePng(const Bitmap& bitmap);
Bytes PackPixels(const Bitmap& bitmap);

}  // namespace platform
