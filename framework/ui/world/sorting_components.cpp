/*
 * Places a floor line on a sprite: the template gives its height, the first frame measures the
 * sprite, and the marker drawing combines both.
 */
#include "framework/ui/world/sorting_components.h"

#include "framework/core/log/log_util.h"
#include "platform/engine/object_template.h"

namespace Astrolith {

void FloorMeasure::ReadTemplate(const TemplateFields& fields) {
    fields.Read("floorHeight", m_floorHeight);
}

void FloorMeasure::OnFirstFrame() {
    spriteRenderer = Owner()->GetComponent<SpriteRenderer>();
    const Rect bounds = spriteRenderer->Bounds();
    // Measured once, so a later change of the sprite's size does not show here.
    m_spriteHalfWidth = bounds.width / 2;
    m_spriteHalfHeight = bounds.height / 2;
}

void Tan30SortingOrder2D::DrawMarkers(DrawList& list, const Paint& world) const {
    constexpr Color kMagenta{1, 0, 1};
    constexpr float kThickness = 2 / kPixelsPerUnit;
    // Goes down from the centre to the lower edge, then up to the floor: y 5, half height 2 and
    // floor height 0.5 give 3.5.
    const Vec2 middle = Owner()->transform.Position().XY() + Vec2{0, m_floorHeight - m_spriteHalfHeight};
    list.AddShape(world, Rect::Around(middle, {2 * m_spriteHalfWidth, kThickness}), {kMagenta});
}

}  // namespace Astrolith

namespace AstrolithPlugin {

void PosSortingOrder2D::ClearFloorHeight() {
    m_floorHeight = 0;
    Astrolith::LogUtil::Log("ClearFloorHeight");
}

void PosSortingOrder2D::DebugSortingOrder() const {
    Astrolith::LogUtil::Log("DebugSortingOrder");
}

}  // namespace AstrolithPlugin
