#pragma once

#include "framework/prelude.h"
#include "platform/animation/timeline.h"

namespace Astrolith {

/// Sets the flip of the skeleton on the timeline's object, and restores it when the clip ends.
class SkeletonFlipBehaviour : public TimelineBehaviour {
public:
    bool flipX = false;
    bool flipY = false;

    void OnEnter(SceneObject& bound) override;
    void OnExit(SceneObject& bound) override;

private:
    Vec2 scaleBefore_{1, 1};
};

class SkeletonFlipClip : public TimelineClip {
public:
    /// Each playing gets a copy.
    const Ref<SkeletonFlipBehaviour> template_ = Make<SkeletonFlipBehaviour>();

    ClipCaps Caps() const override { return ClipCaps::None; }
    Ref<TimelineBehaviour> CreatePlayable(Timeline& graph, const Ref<SceneObject>& owner) const override;
};

}  // namespace Astrolith
