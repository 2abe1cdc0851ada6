/*
 * Fits canvas objects to the screen at their first frame: two components share one
 * design-to-screen ratio and apply it as a scale or as a size, and the third places its object at
 * coordinates read from its template.
 */
#include "app/engagement/tips/ui_adapters.h"

#include <cmath>

#include "platform/engine/canvas.h"
#include "platform/engine/object_template.h"
#include "platform/engine/screen.h"

namespace ProjectApp {
namespace {

/// The design is 720 by 1280, lengthened on one side to the screen's shape.
Vec2 ScreenPixelsPerDesignPixel() {
    constexpr Vec2 kDesign{720, 1280};
    const Vec2 screen = Screen::Size();
    const float ratio = screen.x / screen.y;
    Vec2 design = kDesign;
    // On a 1080 by 2400 screen the ratio is 0.45, below 0.5625, so the height becomes 720 / 0.45 =
    // 1600 and both factors are 1.5.
    if (ratio > kDesign.x / kDesign.y) design.x = std::floor(ratio * kDesign.y);
    if (ratio < kDesign.x / kDesign.y) design.y = std::floor(kDesign.x / ratio);
    return {screen.x / design.x, screen.y / design.y};
}

}  // namespace

void UIAdapterByScale::OnFirstFrame() {
    if (!Owner()->GetComponent<RectLayout>()) return;
    const Vec2 scale = ScreenPixelsPerDesignPixel();
    Owner()->transform.localScale = {scale.x, scale.y, 0};
}

void UIAdapterBySize::OnFirstFrame() {
    const Ref<RectLayout> rect = Owner()->GetComponent<RectLayout>();
    if (!rect) return;
    const Vec2 scale = ScreenPixelsPerDesignPixel();
    // Multiplies in place, so a second run would change the size again.
    rect->size = {rect->size.x * scale.x, rect->size.y * scale.y};
}

void UIAdapterByPos::ReadTemplate(const TemplateFields& fields) {
    fields.Read("x", x);
    fields.Read("y", y);
}

void UIAdapterByPos::OnFirstFrame() {
    if (!Owner()->GetComponent<RectLayout>()) return;
    Owner()->transform.localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
}

}  // namespace ProjectApp
