/*
 * Handles a widget's geometry, visibility, drawing, hit testing and disposal. Position, offset,
 * pivot, scale and rotation fold into one matrix: drawing applies it on the way down, hit testing
 * inverts it, and the coordinate conversions chain it up through the holders. Changes of size or
 * visibility tell the holder that its arrangement is out of date, and the way to the root has it
 * arranged before reading from it. Idle effects enter the drawing matrix alone.
 */
#include "platform/toolkit/widget.h"

#include <cmath>

#include "platform/animation/tween.h"
#include "platform/base/frame.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/time.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/stage.h"

namespace platform {
namespace {

/// What an idle effect adds to a widget at one moment.
struct Pose {
    Vec2 shift;
    float turn = 0;
    float zoom = 1;
    float alpha = 1;
};

Pose PoseOf(const IdleEffect& effect, Vec2 position) {
    if (effect.kind == IdleEffect::Kind::None) return {};

    // The position sets the phase, so that neighbours do not move in step.
    const double phase = position.x * 0.0137 + position.y * 0.0071;
    // The share of the current period that has passed. At 2.5 seconds, with a period of 2 and no
    // phase, 1.25 leaves 0.25, where the wave is at its crest.
    const auto cycle = static_cast<float>(std::fmod(Time::Now() / effect.period + phase, 1.0));
    const float wave = std::sin(cycle * 2 * kPi);
    // For a positive amount this runs from 0 at the crest to the full amount at the trough, so a
    // twinkle never exceeds its resting look. Amount 0.4 at the trough gives alpha 0.6 and zoom
    // 0.8.
    const float dip = effect.amount * (1 - wave) / 2;
    switch (effect.kind) {
        case IdleEffect::Kind::Spin:
            // The turn falls back to zero when the cycle wraps, so only an amount of whole turns,
            // such as 360, hides the jump.
            return {.turn = cycle * effect.amount};
        case IdleEffect::Kind::Pulse:
            return {.zoom = 1 + wave * effect.amount};
        case IdleEffect::Kind::Bob:
            return {.shift = {0, wave * effect.amount}};
        case IdleEffect::Kind::Sway:
            return {.turn = wave * effect.amount};
        case IdleEffect::Kind::Twinkle:
            return {.zoom = 1 - dip / 2, .alpha = 1 - dip};
        case IdleEffect::Kind::None:
            break;
    }
    return {};
}

// With a growth of 100, Center moves the start by 50, End moves it by 100 and Stretch lengthens by
// 100. A holder smaller than its design gives a negative growth.
void Follow(Anchor anchor, float growth, float& start, float& length) {
    if (anchor == Anchor::Center) start += growth / 2;
    if (anchor == Anchor::End) start += growth;
    if (anchor == Anchor::Stretch) length += growth;
}

}  // namespace

void Widget::SetSize(Vec2 size) {
    if (size == size_) return;
    const Vec2 oldSize = std::exchange(size_, size);
    if (holder_) holder_->InvalidateArrangement();
    OnResized(oldSize);
}

void Widget::Place(const Rect& box, Vec2 designFrame) {
    position_ = box.Position();
    SetSize(box.Size());
    if (holder_) {
        // Growth is measured from the design frame and applied to the design box, so placing again
        // does not add to an earlier shift.
        FollowAnchors(holder_->Size() - designFrame);
        holder_->InvalidateArrangement();
    }
}

void Widget::FollowAnchors(Vec2 growth) {
    Vec2 size = size_;
    Follow(anchorX, growth.x, position_.x, size.x);
    Follow(anchorY, growth.y, position_.y, size.y);
    SetSize(size);
}

void Widget::SetPivot(Vec2 pivot, bool asAnchor) {
    pivot_ = pivot;
    pivotIsAnchor_ = asAnchor;
}

Ref<Tween> Widget::TweenScale(Vec2 to, float seconds) {
    return Tween::To(scale_, to, seconds, {this, &Widget::SetScale});
}

void Widget::SetVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible && holder_) holder_->InvalidateArrangement();
}

// Kept apart from `visible_`, so that a change of page does not undo what SetVisible chose.
void Widget::SetOnPage(bool onPage) {
    if (std::exchange(onPage_, onPage) != onPage && holder_) holder_->InvalidateArrangement();
}

Ref<Panel> Widget::Parent() const {
    return RefOf(parent_);
}

Ref<Container> Widget::Holder() const {
    return RefOf(holder_);
}

void Widget::RemoveFromParent() {
    if (parent_) parent_->RemoveChild(RefOf(this));
}

Matrix Widget::Placement(Vec2 shift, float turn, float zoom) const {
    const Vec2 pivot = pivot_ * size_;
    // When the position names the pivot, the corner lies before it: width 100 and pivot 0.5 at x
    // 200 put the corner at 150.
    const Vec2 corner = position_ + offset_ + shift - (pivotIsAnchor_ ? pivot : Vec2{});
    const Vec2 scale = scale_ * zoom;
    if (rotation_ + turn == 0 && scale == Vec2{1, 1}) return Matrix::Translation(corner);
    return Matrix::Placement(corner + pivot, rotation_ + turn, scale) * Matrix::Translation(-pivot);
}

Matrix Widget::ToRoot() const {
    if (!holder_) return Placement();
    const Matrix holderToRoot = holder_->ToRoot();
    // Arranged before the content shift and this widget's own placement are read, so that both are
    // up to date.
    holder_->Arrange();
    return holderToRoot * Matrix::Translation(holder_->ContentShift()) * Placement();
}

Vec2 Widget::LocalToRoot(Vec2 point) const {
    return ToRoot().Apply(point);
}

Vec2 Widget::RootToLocal(Vec2 point) const {
    const std::optional<Matrix> fromRoot = ToRoot().Inverse();
    // A matrix without an inverse, as from a scale of zero, yields the origin.
    return fromRoot ? fromRoot->Apply(point) : Vec2{};
}

Rect Widget::ScreenRect() const {
    const float scale = Stage::Get().ContentScale();
    const Matrix toScreen = Matrix::Scaling({scale, scale}) * ToRoot();
    return toScreen.Bounds(Bounds());
}

void Widget::Dispose() {
    if (IsDestroyed()) return;
    // Leaving the parent may drop the last owning reference, and Retire still needs the widget
    // afterwards.
    KeepUntilEndOfFrame(RefOf(this));
    RemoveFromParent();
    Retire();
}

void Widget::Retire() {
    MarkDestroyed();
    // Handlers and the attachment often hold this widget; letting go of them breaks that circle.
    onClick.Clear();
    KeepUntilEndOfFrame(std::exchange(attachment, nullptr));
    OnDisposed();
}

void Widget::Draw(DrawList& list, const Paint& holderPaint) {
    if (!IsShown() || alpha_ <= 0) return;
    const Pose pose = PoseOf(effect, position_);
    Paint paint = holderPaint.Inside(Placement(pose.shift, pose.turn, pose.zoom * DrawnScale()),
                                     Color::White().WithAlpha(std::min(alpha_, 1.0f) * pose.alpha));
    paint.grey |= !enabled_;
    DrawContent(list, paint);
}

Widget* Widget::Hit(Vec2 holderPoint, bool insideButton) {
    if (!IsShown() || !touchable) return nullptr;
    // The resting placement is used, without pose or drawn scale, so the touch area holds still
    // while the picture moves.
    const std::optional<Matrix> toLocal = Placement().Inverse();
    return toLocal ? HitContent(toLocal->Apply(holderPoint), insideButton) : nullptr;
}

Widget* Widget::HitContent(Vec2 point, bool insideButton) {
    if (!Bounds().Contains(point)) return nullptr;
    const Touch role = TouchRole();
    if (role == Touch::Interactive || !onClick.IsEmpty()) return this;
    // A solid widget shields what lies behind it, unless it is fully transparent or has an idle
    // effect.
    const bool isObstacle = role == Touch::Solid && alpha_ > 0 && effect.kind == IdleEffect::Kind::None;
    return isObstacle && !insideButton ? this : nullptr;
}

}  // namespace platform
