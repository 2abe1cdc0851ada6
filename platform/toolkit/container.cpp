/*
 * Holds a stack of widgets and passes drawing, hit-testing and resizing on to them. Changes only
 * mark the arrangement as stale; Arrange then calls the subclass's OnArrange once, when a draw or
 * hit test next needs the positions. The stack shares ownership of its widgets, so one may outlive
 * it, which is why the destructor and Release clear the link back.
 */
#include "platform/toolkit/container.h"

#include "platform/engine/draw_list.h"

namespace platform {
namespace {

/// How far a culled widget's shadows and badges may reach beyond its bounds.
constexpr float kOverhang = 48;

}  // namespace

Container::~Container() {
    for (const Ref<Widget>& widget : stack_) widget->holder_ = nullptr;
}

void Container::Arrange() {
    // Marked as done first, so a call from within OnArrange returns at once.
    if (!std::exchange(arranged_, true)) OnArrange();
}

void Container::Hold(const Ref<Widget>& widget, std::size_t place) {
    stack_.insert(stack_.begin() + static_cast<std::ptrdiff_t>(place), widget);
    widget->holder_ = this;
    InvalidateArrangement();
}

void Container::Release(Widget& widget) {
    widget.holder_ = nullptr;
    std::erase_if(stack_, [&](const Ref<Widget>& held) { return held.Get() == &widget; });
    InvalidateArrangement();
}

Widget* Container::HitContent(Vec2 point, bool insideButton) {
    if (clip && !Bounds().Contains(point)) return nullptr;
    Arrange();
    // The reverse of the shift used for drawing: with a shift of -30, a point at 10 lies at 40 in
    // the stack.
    const Vec2 inStack = point - ContentShift();
    for (auto widget = stack_.rbegin(); widget != stack_.rend(); ++widget) {
        if (Widget* hit = (*widget)->Hit(inStack, insideButton)) return hit;
    }
    return Widget::HitContent(point, insideButton);
}

void Container::DrawContent(DrawList& list, const Paint& paint) {
    Arrange();
    const Paint inside = paint.Inside(Matrix::Translation(ContentShift()));
    if (clip) list.PushClip(paint.transform, Bounds());
    for (const Ref<Widget>& widget : stack_) {
        const Rect reach = Rect::At(widget->position_, widget->size_).Grown(kOverhang);
        if (!culls_ || list.IsVisible(inside.transform, reach)) widget->Draw(list, inside);
    }
    if (clip) list.PopClip();
}

void Container::OnResized(Vec2 oldSize) {
    for (const Ref<Widget>& widget : stack_) widget->FollowAnchors(Size() - oldSize);
    InvalidateArrangement();
}

// Within 200, a length of 120 starts at 40 when centred and at 80 at the end. One that is longer
// than the room starts below zero.
float Container::AlignedStart(Alignment alignment, float available, float used) {
    if (alignment == Alignment::Center) return (available - used) / 2;
    return alignment == Alignment::End ? available - used : 0;
}

}  // namespace platform
