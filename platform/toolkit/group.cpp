/*
 * Lines up the shown members along one axis and leaves their other coordinate alone; the setters
 * only mark the arrangement as stale.
 */
#include "platform/toolkit/group.h"

namespace platform {

void Group::SetLayout(Layout layout) {
    layout_ = layout;
    InvalidateArrangement();
}

void Group::SetGap(float gap) {
    gap_ = gap;
    InvalidateArrangement();
}

void Group::SetAlignment(Alignment alignment) {
    alignment_ = alignment;
    InvalidateArrangement();
}

void Group::OnArrange() {
    if (layout_ == Layout::Free) return;
    const float Vec2::*axis = layout_ == Layout::Row ? &Vec2::x : &Vec2::y;
    const auto moveTo = layout_ == Layout::Row ? &Widget::SetX : &Widget::SetY;

    // Starts one gap short because each member adds one: sizes 20 and 30 with a gap of 5 use 55,
    // so centred in 100 they start at 22.5 and 47.5.
    float used = -gap_;
    for (const Ref<Widget>& member : Stack()) {
        if (member->IsShown()) used += member->Size().*axis + gap_;
    }
    float next = AlignedStart(alignment_, Size().*axis, used);
    for (const Ref<Widget>& member : Stack()) {
        if (!member->IsShown()) continue;
        ((*member).*moveTo)(next);
        next += member->Size().*axis + gap_;
    }
}

}  // namespace platform
