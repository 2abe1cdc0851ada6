#pragma once

#include <vector>

#include "platform/toolkit/widget.h"

namespace platform {

/// Turns the one finger into presses, clicks and the drags of lists. Points are in the root's coordinates,
/// and `hit` is the widget there, if any.
class TouchTracker {
public:
    void Down(Vec2 point, const Ref<Widget>& hit);
    void Move(Vec2 point);
    void Up(Vec2 point, const Ref<Widget>& hit);
    /// `notches` is positive when the wheel turns away from the user.
    void Wheel(float notches, const Ref<Widget>& hit);

private:
    struct Sample {
        double time = 0;
        Vec2 point;
    };

    void StartDrag(const Ref<List>& list);
    void ReleaseButton();
    /// Ends the touch without a click.
    void Finish();
    Vec2 Velocity() const;
    static void Click(const std::vector<Ref<Widget>>& chain);

    bool isDown_ = false;
    Vec2 downPoint_;
    /// The touched widget and all that hold it, innermost first; empty once the touch can be no click.
    std::vector<Weak<Widget>> touched_;
    Weak<Button> pressed_;
    Weak<List> dragged_;
    /// The finger's latest positions, oldest first.
    std::vector<Sample> trail_;
};

}  // namespace platform
