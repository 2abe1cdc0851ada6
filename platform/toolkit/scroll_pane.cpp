/*
 * Moves a scroll position by finger, wheel or code, as a small state machine. A drag follows the
 * finger and, when released, coasts or settles on a page; the wheel and animated moves settle on a
 * target. Advance steps both kinds of motion and reports whether more steps are needed. Calls that
 * depend on the range run measure_ first, so that they work with the present extent.
 */
#include "platform/toolkit/scroll_pane.h"

#include <algorithm>
#include <cmath>

#include "platform/toolkit/stage.h"

namespace platform {
namespace {

/// Lengths are design pixels, speeds design pixels a second, and rates how often a second something falls to
/// 1/e.
constexpr float kFrictionRate = 2.6f;
constexpr float kBrakingRate = 30;
constexpr float kSettlingRate = 14;
constexpr float kRestingSpeed = 20;
constexpr float kFlyingSpeed = 200;
constexpr float kTopSpeed = 6000;
constexpr float kPageFlickSpeed = 300;
constexpr float kLongestPull = 160;
constexpr float kWheelStep = 140;
constexpr float kCloseEnough = 0.5f;
/// The part of a page that a slow drag must cover to turn it.
constexpr float kPageTurn = 0.25f;

}  // namespace

float ScrollPane::Range() {
    measure_();
    return range_;
}

bool ScrollPane::IsFlying() const {
    return motion_ == Motion::Coasting && std::abs(velocity_) > kFlyingSpeed;
}

float ScrollPane::Clamped(float position) const {
    return position > 0 ? std::min(position, range_) : 0;
}

void ScrollPane::SetExtent(float range, float pageLength) {
    range_ = std::max(range, 0.0f);
    pageLength_ = pageLength;
    target_ = Clamped(target_);
    // A drag or a running motion is not made to jump; its own next steps deal with the new range.
    if (motion_ == Motion::Resting) MoveTo(Clamped(position_));
}

void ScrollPane::SetPosition(float position, bool animated) {
    measure_();
    if (animated) return SettleAt(position);
    // A finger that is still down goes on from the new position.
    dragStart_ = Clamped(position);
    dragged_ = 0;
    if (IsMoving()) motion_ = Motion::Resting;
    MoveTo(Clamped(position));
}

void ScrollPane::BeginDrag() {
    measure_();
    motion_ = Motion::Dragged;
    dragStart_ = position_;
    dragged_ = 0;
}

void ScrollPane::Drag(float distance) {
    dragged_ += distance;
    const float wanted = dragStart_ + dragged_;
    const float pull = wanted - Clamped(wanted);
    // The pull beyond an end starts at half the finger's distance and levels off at 160: 100 too
    // far shows as about 48. Summing the whole drag lets the finger retrace the same path back.
    MoveTo(Clamped(wanted) + kLongestPull * std::tanh(pull / (2 * kLongestPull)));
}

void ScrollPane::EndDrag(float velocity) {
    if (pageLength_ > 0) {
        // A quick flick turns by its velocity, a slow drag by its distance. With pages of 400,
        // dragging 120 on from 400 passes the quarter page, and 520 rounds up to 800.
        const float direction = std::abs(velocity) > kPageFlickSpeed ? velocity : dragged_;
        const bool turns =
            std::abs(velocity) > kPageFlickSpeed || std::abs(dragged_) > pageLength_ * kPageTurn;
        const float page = position_ / pageLength_;
        SettleAt(pageLength_ * (!turns          ? std::round(page)
                                : direction > 0 ? std::ceil(page)
                                                : std::floor(page)));
        return;
    }
    velocity_ = std::clamp(velocity, -kTopSpeed, kTopSpeed);
    StartMotion(Motion::Coasting);
}

void ScrollPane::Wheel(float notches) {
    if (motion_ == Motion::Dragged || notches == 0) return;
    measure_();
    // Counts from the target while still settling, so quick notches add up: two from 0 aim at 280.
    const float from = motion_ == Motion::Settling ? target_ : position_;
    if (pageLength_ <= 0) return SettleAt(from + notches * kWheelStep);
    // One page for each call, however many notches it reports.
    SettleAt(pageLength_ * (std::round(from / pageLength_) + std::copysign(1.0f, notches)));
}

void ScrollPane::MoveTo(float position) {
    // Stores the position before the event, so listeners read the new one, and stays silent when
    // nothing changed.
    if (std::exchange(position_, position) != position) onScroll();
}

void ScrollPane::SettleAt(float target) {
    target_ = Clamped(target);
    StartMotion(Motion::Settling);
}

void ScrollPane::StartMotion(Motion motion) {
    motion_ = motion;
    Stage::Get().Animate({this, &ScrollPane::Advance});
}

bool ScrollPane::Advance(float seconds) {
    if (motion_ == Motion::Coasting) {
        const bool isOutside = position_ != Clamped(position_);
        // Exponential decay makes the slowing independent of the step length; beyond an end it is
        // far stronger.
        velocity_ *= std::exp(-(isOutside ? kBrakingRate : kFrictionRate) * seconds);
        if (std::abs(velocity_) < (isOutside ? kFlyingSpeed : kRestingSpeed)) {
            // SettleAt clamps, so a coast that ends outside glides back to the edge, while one
            // inside arrives on the next step and raises onScrollEnd there.
            SettleAt(position_);
        } else {
            MoveTo(std::clamp(position_ + velocity_ * seconds, -kLongestPull, range_ + kLongestPull));
        }
    } else if (motion_ == Motion::Settling) {
        const float left = (target_ - position_) * std::exp(-kSettlingRate * seconds);
        // Far down a long list a float cannot take the last small steps.
        const bool arrives = std::abs(left) < kCloseEnough || (seconds > 0 && target_ - left == position_);
        // Set before the events, so that a motion started by a listener is not overwritten and the
        // return value reports it.
        if (arrives) motion_ = Motion::Resting;
        MoveTo(arrives ? target_ : target_ - left);
        if (arrives) onScrollEnd();
    }
    return IsMoving();
}

}  // namespace platform
