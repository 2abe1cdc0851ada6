/*
 * Turns a laid-out text into a bitmap by stamping glyph masks in layers. `StampAll` places the
 * text's box at the bitmap's corner and calls `Stamp` once per layer. `RenderText` hands it a
 * bitmap to paint, while `RenderGlyphs` hands it none, so the same masks are requested but nothing
 * is painted.
 */
#include "platform/engine/raster/text_raster.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/font.h"
#include "platform/engine/raster/font_face.h"
#include "platform/engine/raster/spans.h"

namespace platform {
namespace {

/// Draws all glyphs once, `spread` pixels fatter, and in `color` when given or else in their own. Without a
/// bitmap it only renders them.
void Stamp(Bitmap* bitmap, const TextLayout& text, float scale, Vec2 origin, float spread,
           std::optional<Color> color) {
    const float size = text.Style().size * scale;
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        const Pixel pixel = ToPixel(color.value_or(glyph.color));
        // Baselines lie on whole pixels, which keeps them sharp; pens on half pixels, which keeps spacing
        // even.
        const Vec2 pen = origin + glyph.position * scale;
        // The horizontal position is counted in half pixels: 7.4 becomes 15, which is whole pixel
        // 7 with the half bit set. The shift and the mask below also split negative positions
        // correctly.
        const PixelRect snapped = PixelRect::Nearest({pen.x * 2, pen.y});
        // Comes before the check for a face, so that glyphs without one are underlined too.
        if (bitmap && text.Style().underline && glyph.advance > 0) {
            const Rect line{pen.x, pen.y + size * 0.1f, glyph.advance * scale, std::max(1.0f, size * 0.07f)};
            bitmap->Fill(PixelRect::Nearest(line.Grown(spread)), pixel);
        }
        if (!glyph.face) continue;

        const GlyphMask& mask = glyph.face->Mask(glyph.index, size, spread, (snapped.x & 1) != 0);
        if (!bitmap) continue;
        const PixelRect placed{mask.box.x + (snapped.x >> 1), mask.box.y + snapped.y, mask.box.width,
                               mask.box.height};
        // Masks may reach over the bitmap's edge; the offsets below skip the cut-off part in both.
        const PixelRect area = placed.Intersection(bitmap->Area());
        for (int y = area.y; y < area.Bottom(); ++y)
            BlendMask(bitmap->Row(y) + area.x, pixel, mask.Row(y - placed.y) + (area.x - placed.x),
                      area.width);
    }
}

}  // namespace

// The origin in `StampAll` and the bitmap's size in `RenderText` both come from this box, so they
// have to use the same scale.
PixelRect TextBox(const TextLayout& text, float scale) {
    return PixelRect::Covering(Matrix::Scaling({scale, scale}).Bounds(text.InkBounds()).Grown(1));
}

namespace {

void StampAll(Bitmap* bitmap, const TextLayout& text, float scale) {
    const TextStyle& style = text.Style();
    const Vec2 origin = -TextBox(text, scale).ToRect().Position();
    const float spread = style.outline * scale;
    // Later stamps cover earlier ones, so the order is shadow, outline, letters. The shadow has
    // the outline's spread, as it belongs to the outlined shape.
    if (style.shadowOffset != Vec2{})
        Stamp(bitmap, text, scale, origin + style.shadowOffset * scale, spread, style.shadowColor);
    if (spread > 0) Stamp(bitmap, text, scale, origin, spread, style.outlineColor);
    Stamp(bitmap, text, scale, origin, 0, std::nullopt);
}

}  // namespace

Bitmap RenderText(const TextLayout& text, float scale) {
    const PixelRect box = TextBox(text, scale);
    Bitmap bitmap(box.width, box.height);
    StampAll(&bitmap, text, scale);
    // Has to follow the stamping, when the pixels are final.
    bitmap.Survey();
    return bitmap;
}

void RenderGlyphs(const TextLayout& text, float scale) {
    StampAll(nullptr, text, scale);
}

}  // namespace platform
