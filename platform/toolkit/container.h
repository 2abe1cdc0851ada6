#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/widget.h"

namespace platform {

/// Where something lies along an axis on which it has room to spare.
enum class Alignment : std::uint8_t { Start, Center, End, Stretch };

/// What panels and groups share: a stack of widgets that they place, draw and hit-test.
class Container : public Widget {
public:
    ~Container() override;

    /// Hides what reaches beyond its bounds.
    bool clip = false;
    /// Takes touches everywhere in its bounds, not only where it shows something. A button that is not opaque
    /// cannot be pressed.
    bool opaque = false;

    /// Back to front.
    const std::vector<Ref<Widget>>& Stack() const { return stack_; }

    /// Brings the positions that it manages up to date. Drawing and hit-testing do so by themselves.
    void Arrange();

protected:
    Touch TouchRole() const override { return opaque ? Touch::Interactive : Touch::Through; }
    Widget* HitContent(Vec2 point, bool insideButton) override;
    void DrawContent(DrawList& list, const Paint& paint) override;
    void OnResized(Vec2 oldSize) override;

    virtual void OnArrange() {}
    void InvalidateArrangement() { arranged_ = false; }
    /// How far the whole stack is shifted, as by scrolling.
    virtual Vec2 ContentShift() const { return {}; }

    /// The start of something `used` long that is aligned within `available`.
    static float AlignedStart(Alignment alignment, float available, float used);

    /// Skips the widgets whose bounds are out of view, for stacks much larger than their clip.
    bool culls_ = false;

private:
    friend class Panel;
    friend class Widget;

    void Hold(const Ref<Widget>& widget, std::size_t place);
    void Release(Widget& widget);

    std::vector<Ref<Widget>> stack_;
    bool arranged_ = true;
};

}  // namespace platform
