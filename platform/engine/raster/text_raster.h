#pragma once

#include "platform/engine/raster/bitmap.h"

namespace platform {

class TextLayout;

/// The largest font size, in pixels, that is rendered; larger text is scaled up from it.
inline constexpr float kLargestGlyph = 512;

/// The pixels that the text takes at that scale, counted from the corner of its box.
PixelRect TextBox(const TextLayout& text, float scale);
/// Shadow, outline and letters, in a bitmap the size of `TextBox`.
Bitmap RenderText(const TextLayout& text, float scale);
/// Renders the glyphs that `RenderText` stamps into their faces' own store, and stamps nothing: far less
/// memory than the text's bitmap, and most of the work of making it.
void RenderGlyphs(const TextLayout& text, float scale);

}  // namespace platform
