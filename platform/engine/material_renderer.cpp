/*
 * Draws pictures blended towards a fill colour in two passes: the darkened picture, then its white
 * silhouette, tinted and added on top. Silhouettes are built on first use and kept by picture id.
 */
#include "platform/engine/material_renderer.h"

#include <algorithm>

namespace platform {
namespace {

template <class T>
T ValueOr(const std::map<int, T>& values, int id, T fallback) {
    const auto found = values.find(id);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

void MaterialRenderer::AddPicture(DrawList& list, const Paint& paint, const Ref<Texture>& picture,
                                  const Rect& rect) {
    if (!visible) return;
    const float phase = std::min(ValueOr(properties.numbers, kFillPhase, 0.0f), 1.0f);
    // Written as a negation so that NaN, like 0 and negative phases, draws the plain picture.
    if (!(phase > 0)) return list.AddPicture(paint, picture, rect);

    // The picture darkened by the phase, and the missing share added back in the fill colour.
    list.AddPicture(paint.Inside({}, (Color::White() * (1 - phase)).WithAlpha(1)), picture, rect);
    Paint fill = paint;
    // At phase 0.25 the picture keeps 0.75 of its brightness and the fill adds 0.25. Multiplying
    // by the tint's alpha lets the fill fade along with the picture.
    fill.tint = ValueOr(properties.colors, kFillColor, Color::White()).WithAlpha(phase * paint.tint.a);
    fill.additive = true;
    list.AddPicture(fill, SilhouetteOf(*picture), rect);
}

const Ref<Texture>& MaterialRenderer::SilhouetteOf(const Texture& picture) {
    // A new id gets an empty entry here, which is filled below through this reference.
    Ref<Texture>& silhouette = silhouettes_[picture.Id()];
    if (silhouette) return silhouette;
    silhouette = picture.Copy();
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            silhouette->SetPixel(x, y, Color::White().WithAlpha(silhouette->GetPixel(x, y).a));
    }
    silhouette->Apply();
    return silhouette;
}

}  // namespace platform
