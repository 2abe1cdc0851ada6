#pragma once

#include <string>

#include "platform/engine/draw_list.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"

namespace platform {

/// Pictures, skeletons and particles are authored at this many pixels to the world unit.
inline constexpr float kPixelsPerUnit = 100;

/// A component that shows something while it is running. A camera draws them by sorting layer, then by
/// sorting order, then from far to near; on a canvas they are drawn in the order of the tree.
class Drawable : public Component {
public:
    /// "Default", or "UI" in front of it.
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// `world` leads from world units to the screen.
    virtual void Draw(DrawList& list, const Paint& world) = 0;
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    /// The paint of the owner's own plane with y down, at `perUnit` of its lengths to one local unit.
    Paint LocalPaint(const Paint& world, Color tint, float perUnit = 1) const;
};

/// Shows a sprite in the world.
class SpriteRenderer : public Drawable {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    /// In world units; empty without a sprite.
    Rect Bounds() const;

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;

private:
    Paint SpritePaint(const Paint& world) const;
};

/// The rectangle of that size, y down, whose pivot (counted from its bottom left) lies at the origin.
constexpr Rect RectAroundPivot(Vec2 size, Vec2 pivot) {
    return {-size.x * pivot.x, size.y * (pivot.y - 1), size.x, size.y};
}

}  // namespace platform
