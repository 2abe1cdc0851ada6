#pragma once

#include <optional>

#include "platform/base/files.h"
#include "platform/engine/raster/bitmap.h"

namespace platform {

struct PictureHeader {
    int width = 0;
    int height = 0;
    /// The file ends as it should, so decoding can wait.
    bool looksWhole = false;
};

/// Empty for anything but PNG and JPEG.
std::optional<PictureHeader> ReadPictureHeader(ByteView file);
/// Surveyed. Throws when the file is damaged.
Bitmap DecodePicture(ByteView file);
Bytes EncodePng(const Bitmap& bitmap);

}  // namespace platform
