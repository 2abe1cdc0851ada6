/*
 * Follows one finger from press to release and decides between a click and the drag of a list.
 * Down records the widgets under the finger, and a long enough Move may hand the touch to a list,
 * which empties that record and so rules out a click. Up clicks what is both recorded and still
 * under the finger. Between events the widgets are held weakly, so one that goes away during a
 * touch is passed over.
 */
#include "platform/toolkit/touch_tracker.h"

#include <algorithm>
#include <cmath>

#include "platform/base/frame.h"
#include "platform/engine/time.h"
#include "platform/toolkit/button.h"
#include "platform/toolkit/list.h"

namespace platform {
namespace {

/// Design pixels that a finger may wander before a touch on a list becomes a drag.
constexpr float kDragThreshold = 14;
/// A flick's speed is measured over this many seconds before the finger lifts.
constexpr double kFlickSeconds = 0.1;

/// `widget` and all that hold it, innermost first. On a bare spot of a list's row, the row counts as hit.
std::vector<Ref<Widget>> ChainAt(Vec2 point, Ref<Widget> widget) {
    if (const Ref<List> list = widget.As<List>()) {
        for (const Ref<Widget>& row : list->Stack()) {
            const bool isUnder = Rect::At({}, row->Size()).Contains(row->RootToLocal(point));
            // The loop goes on after a match, so where rows overlap the last one in the stack
            // wins.
            if (isUnder && row->IsShown() && row->touchable && !row.As<Button>()) widget = row;
        }
    }
    std::vector<Ref<Widget>> chain;
    for (; widget; widget = widget->Holder()) chain.push_back(widget);
    return chain;
}

bool IsBlocked(const std::vector<Ref<Widget>>& chain) {
    return std::any_of(chain.begin(), chain.end(), [](const Ref<Widget>& widget) {
        // Only a disabled container blocks the whole chain. Another disabled widget is skipped in
        // Click, while its holders are still clicked.
        return !widget->IsEnabled() && widget.As<Container>();
    });
}

template <class T>
Ref<T> Innermost(const std::vector<Ref<Widget>>& chain) {
    for (const Ref<Widget>& widget : chain) {
        if (Ref<T> found = widget.As<T>()) return found;
    }
    return nullptr;
}

float AlongAxis(const List& list, Vec2 v) {
    return list.IsHorizontal() ? v.x : v.y;
}

}  // namespace

void TouchTracker::Down(Vec2 point, const Ref<Widget>& hit) {
    // Ends a touch that never saw its release, so that no button stays pressed and no list stays
    // held.
    Finish();
    isDown_ = true;
    downPoint_ = point;
    trail_ = {{Time::RealNow(), point}};

    const std::vector<Ref<Widget>> chain = ChainAt(point, hit);
    for (const Ref<Widget>& widget : chain) {
        // Catching a list in flight only stops it.
        const Ref<List> list = widget.As<List>();
        // The list follows the finger from here on, without the threshold.
        if (list && list->Scroll()->IsFlying()) return StartDrag(list);
    }
    // Recorded before the check for disabled containers, so a list can be dragged by a blocked
    // spot as well.
    touched_.assign(chain.begin(), chain.end());
    if (IsBlocked(chain)) return;
    pressed_ = Innermost<Button>(chain);
    if (pressed_) pressed_->pressed_ = true;
}

void TouchTracker::Move(Vec2 point) {
    if (!isDown_) return;
    // Read before the trimming below, which may empty the trail when the finger has rested.
    Vec2 step = point - trail_.back().point;
    std::erase_if(trail_, [](const Sample& sample) { return sample.time < Time::RealNow() - kFlickSeconds; });
    trail_.push_back({Time::RealNow(), point});

    const Vec2 travel = point - downPoint_;
    if (!dragged_ && travel.Length() > kDragThreshold) {
        const bool isSideways = std::abs(travel.x) > std::abs(travel.y);
        // The chain runs outwards, so the innermost list that scrolls along the main direction
        // takes the drag. A travel of (5, 20) is about 20.6 long and goes to a vertical list.
        const auto taker = std::find_if(touched_.begin(), touched_.end(), [&](const Weak<Widget>& widget) {
            const Ref<List> list = widget.Lock().As<List>();
            return list && list->IsHorizontal() == isSideways && list->CanScroll();
        });
        if (taker != touched_.end()) StartDrag(taker->Lock().As<List>());
        // The first step covers the whole way since the press, so the list catches up with the
        // finger. If no list took the drag, this has no effect and the next move looks again.
        step = travel;
    }
    // The content follows the finger, so the sign turns: 10 up the screen becomes a scroll of +10.
    if (const Ref<List> list = dragged_.Lock()) list->Scroll()->Drag(-AlongAxis(*list, step));
}

void TouchTracker::Up(Vec2 point, const Ref<Widget>& hit) {
    // Brings in the final position, which counts for the flick and may even start the drag.
    Move(point);
    // The click goes to what was under the finger both when it came down and now.
    std::vector<Ref<Widget>> chain = ChainAt(point, hit);
    std::erase_if(chain, [this](const Ref<Widget>& widget) {
        return std::find(touched_.begin(), touched_.end(), Weak<Widget>(widget)) == touched_.end();
    });
    // Comes after the filter, which needs `touched_`, and before the click, so that handlers find
    // the touch already over.
    Finish();
    if (!IsBlocked(chain)) Click(chain);
}

void TouchTracker::Wheel(float notches, const Ref<Widget>& hit) {
    for (Ref<Widget> widget = hit; widget; widget = widget->Holder()) {
        const Ref<List> list = widget.As<List>();
        // A list that cannot scroll leaves the wheel to the next one outwards.
        if (list && list->CanScroll()) return list->Scroll()->Wheel(-notches);
    }
}

void TouchTracker::StartDrag(const Ref<List>& list) {
    ReleaseButton();
    touched_.clear();
    dragged_ = list;
    list->Scroll()->BeginDrag();
}

void TouchTracker::ReleaseButton() {
    if (const Ref<Button> button = std::exchange(pressed_, nullptr).Lock()) button->pressed_ = false;
}

void TouchTracker::Finish() {
    isDown_ = false;
    touched_.clear();
    ReleaseButton();
    if (const Ref<List> list = std::exchange(dragged_, nullptr).Lock()) {
        list->Scroll()->EndDrag(-AlongAxis(*list, Velocity()));
    }
}

Vec2 TouchTracker::Velocity() const {
    const auto seconds = static_cast<float>(trail_.back().time - trail_.front().time);
    // The mean over the samples kept: 30 pixels in 0.1 seconds make 300 a second. A single sample
    // spans no time and gives zero.
    return seconds > 0 ? (trail_.back().point - trail_.front().point) / seconds : Vec2{};
}

void TouchTracker::Click(const std::vector<Ref<Widget>>& chain) {
    // Played before the handlers run, since one of them may destroy the button.
    if (const Ref<Button> button = Innermost<Button>(chain)) button->PlaySound();
    for (const Ref<Widget>& widget : chain) {
        // Asked at each widget's turn, because a handler further in may have destroyed or disabled
        // it. The chain's own references keep the objects themselves alive.
        if (widget->IsDestroyed() || !widget->IsEnabled()) continue;
        Guarded("Click", [&] {
            if (const Ref<Button> button = widget.As<Button>()) button->Activate();
            widget->onClick(widget);
            if (const Ref<List> list = widget->Parent().As<List>()) list->onClickItem(widget);
        });
    }
}

}  // namespace platform
