/*
 * Places components in the world and turns a sprite into a picture command. A sprite's drawing and
 * its bounds share one paint and one rectangle around the pivot, so both agree on where it lies.
 */
#include "platform/engine/drawable.h"

#include "platform/engine/object_template.h"

namespace platform {

void Drawable::ReadTemplate(const TemplateFields& fields) {
    fields.Read("sortingLayer", sortingLayer);
    fields.Read("sortingOrder", sortingOrder);
}

Paint Drawable::LocalPaint(const Paint& world, Color tint, float perUnit) const {
    // At 100 per unit, 250 pixels become 2.5 units; the negative y turns y down into y up.
    return world.Inside(Owner()->transform.WorldMatrix() * Matrix::Scaling({1 / perUnit, -1 / perUnit}),
                        tint);
}

Rect SpriteRenderer::Bounds() const {
    if (!sprite) return {};
    return SpritePaint({}).transform.Bounds(RectAroundPivot(sprite->texture->Size(), sprite->pivot));
}

void SpriteRenderer::Draw(DrawList& list, const Paint& world) {
    if (sprite)
        list.AddPicture(SpritePaint(world), sprite->texture,
                        RectAroundPivot(sprite->texture->Size(), sprite->pivot));
}

void SpriteRenderer::ReadTemplate(const TemplateFields& fields) {
    Drawable::ReadTemplate(fields);
    fields.ReadAsset("sprite", sprite);
    fields.Read("color", color);
    fields.Read("flipX", flipX);
    fields.Read("flipY", flipY);
}

// Reads `sprite`, so callers check it first. The flip mirrors about the origin, where the pivot
// lies.
Paint SpriteRenderer::SpritePaint(const Paint& world) const {
    return LocalPaint(world, color, sprite->pixelsPerUnit)
        .Inside(Matrix::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}));
}

}  // namespace platform
