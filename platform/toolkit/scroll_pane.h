#pragma once

#include "platform/base/delegate.h"
#include "platform/base/ref.h"

namespace platform {

/// How far a list is scrolled along its one axis, in design pixels, and how that follows a finger.
class ScrollPane : public Object {
public:
    Event<> onScroll;
    /// When it comes to rest after a drag, a turn of the wheel or an animated move.
    Event<> onScrollEnd;

    /// From 0 to `Range`, or a little outside while it is pulled beyond an end.
    float Position() const { return position_; }
    /// Kept within the range.
    void SetPosition(float position, bool animated = false);
    float Range();
    /// Whether it glides on by itself.
    bool IsMoving() const { return motion_ == Motion::Coasting || motion_ == Motion::Settling; }

    /// Whether it coasts so fast that a touch is meant to stop it.
    bool IsFlying() const;

    void BeginDrag();
    /// `distance` is how far the content should scroll; beyond an end it gives way less and less.
    void Drag(float distance);
    /// `velocity` is in design pixels a second.
    void EndDrag(float velocity);
    /// Positive towards the end.
    void Wheel(float notches);

private:
    friend class List;
    enum class Motion { Resting, Dragged, Coasting, Settling };

    void SetExtent(float range, float pageLength);
    void MoveTo(float position);
    void SettleAt(float target);
    void StartMotion(Motion motion);
    bool Advance(float seconds);
    float Clamped(float position) const;

    /// Has the list measure its content.
    Action<> measure_;
    float position_ = 0;
    float range_ = 0;
    /// 0 unless it snaps to pages.
    float pageLength_ = 0;
    Motion motion_ = Motion::Resting;
    float dragStart_ = 0;
    float dragged_ = 0;
    float velocity_ = 0;
    float target_ = 0;
};

}  // namespace platform
