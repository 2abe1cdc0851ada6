#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/ref.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/widget_fwd.h"

namespace platform {

class DrawList;
class Tween;
struct Paint;

/// How a widget follows, along one axis, when what holds it is resized. `None` stays put, like `Start`.
enum class Anchor : std::uint8_t { None, Start, Center, End, Stretch };

/// Decorative motion. It changes only what is drawn, never the widget's position or its touch area.
struct IdleEffect {
    enum class Kind : std::uint8_t { None, Spin, Pulse, Bob, Sway, Twinkle };

    Kind kind = Kind::None;
    /// Seconds.
    float period = 1;
    float amount = 0;
};

/// Anything on the stage. Lengths are design pixels; y points down.
class Widget : public Object {
public:
    std::string name;

    /// Raised on the clicked widget, then on each of its parents. A handler takes nothing, or the widget that
    /// it was added to. It may dispose any widget.
    Event<const Ref<Widget>&> onClick;

    /// Lives until the widget is disposed: the place for a row's controller.
    Ref<Object> attachment;

    /// When false, touches pass through the widget and its children.
    bool touchable = true;
    Anchor anchorX = Anchor::None;
    Anchor anchorY = Anchor::None;
    IdleEffect effect;

    /// Of the top left corner (or the pivot, see `SetPivot`) in the parent, or in the widget's group.
    Vec2 Position() const { return position_; }
    float X() const { return position_.x; }
    float Y() const { return position_.y; }
    void SetPosition(Vec2 position) { position_ = position; }
    void SetX(float x) { position_.x = x; }
    void SetY(float y) { position_.y = y; }
    /// A shift on top of the position, so that an animation need not know the layout.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vec2 size);
    /// Gives it `box`, which was designed for a holder of `designFrame`, moved by its anchors to the holder's
    /// present size.
    void Place(const Rect& box, Vec2 designFrame);
    /// The size of its picture or of its component's design, if it has one.
    virtual std::optional<Vec2> NaturalSize() const { return std::nullopt; }

    /// The point that scaling and turning keep still, as a fraction of the size; the centre by default. With
    /// `asAnchor` the position is that point's as well.
    void SetPivot(Vec2 pivot, bool asAnchor = false);
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    /// From the present scale. It ends without completing when the widget is disposed.
    Ref<Tween> TweenScale(Vec2 to, float seconds);
    /// Degrees, clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    /// Visible, and not hidden by the pages of its parent's controllers.
    bool IsShown() const { return visible_ && onPage_; }

    /// A disabled widget is drawn grey and raises no click; a disabled panel or button stops the click
    /// altogether.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    Ref<Panel> Parent() const;
    /// What draws it: its group, else its parent.
    Ref<Container> Holder() const;
    void RemoveFromParent();

    /// The root counts design pixels from the screen's top left.
    Vec2 LocalToRoot(Vec2 point = {}) const;
    Vec2 RootToLocal(Vec2 point) const;
    /// Its upright bounds in screen pixels from the top left.
    Rect ScreenRect() const;

    /// Takes it off the stage for good, with its children, and silences its handlers, tweens and transitions.
    /// It stays safe to use.
    void Dispose();

protected:
    /// How a widget without a click handler meets a finger. A `Solid` one inside a button is only the
    /// button's face.
    enum class Touch : std::uint8_t { Through, Solid, Interactive };

    virtual Touch TouchRole() const { return Touch::Through; }
    /// The frontmost widget at `point`, which is in this widget's coordinates.
    virtual Widget* HitContent(Vec2 point, bool insideButton);
    /// `paint` leads from this widget's coordinates to the screen.
    virtual void DrawContent(DrawList&, const Paint&) {}
    /// Shrinks what is drawn, but not the touch area.
    virtual float DrawnScale() const { return 1; }
    virtual void OnResized(Vec2 /*oldSize*/) {}
    virtual void OnDisposed() {}

    Rect Bounds() const { return Rect::At({}, size_); }

private:
    friend class Container;
    friend class Panel;
    friend class PageRules;
    friend class Stage;

    Matrix Placement(Vec2 shift = {}, float turn = 0, float zoom = 1) const;
    Matrix ToRoot() const;
    void Draw(DrawList& list, const Paint& holderPaint);
    Widget* Hit(Vec2 holderPoint, bool insideButton);
    void FollowAnchors(Vec2 growth);
    void SetOnPage(bool onPage);
    void Retire();

    /// Both own this widget, and clear these when they let go of it.
    Panel* parent_ = nullptr;
    Container* holder_ = nullptr;
    /// Where its package put it, and its rank in that document; children added by code have neither.
    Weak<Container> home_;
    int rank_ = 0;

    Vec2 position_;
    Vec2 offset_;
    Vec2 size_;
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;
    bool pivotIsAnchor_ = false;
    bool visible_ = true;
    bool onPage_ = true;
    bool enabled_ = true;
};

}  // namespace platform
