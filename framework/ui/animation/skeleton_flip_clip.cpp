/*
 * Flips a skeleton through the signs of its scale while a timeline clip runs, each playing working
 * on its own behaviour filled from the clip's template.
 */
#include "framework/ui/animation/skeleton_flip_clip.h"

#include <cmath>

#include "platform/animation/skeleton.h"

namespace Astrolith {

void SkeletonFlipBehaviour::OnEnter(SceneObject& bound) {
    const Ref<Skeleton> skeleton = bound.GetComponent<Skeleton>();
    if (!skeleton) return;
    scaleBefore_ = skeleton->scale;
    // Only the signs change, and the flags set them outright instead of toggling: with both flags
    // off, a scale of (-2, 1) becomes (2, 1).
    skeleton->scale = {std::copysign(scaleBefore_.x, flipX ? -1.0f : 1.0f),
                       std::copysign(scaleBefore_.y, flipY ? -1.0f : 1.0f)};
}

void SkeletonFlipBehaviour::OnExit(SceneObject& bound) {
    // Also undoes scale changes made by others during the clip.
    if (const Ref<Skeleton> skeleton = bound.GetComponent<Skeleton>()) skeleton->scale = scaleBefore_;
}

Ref<TimelineBehaviour> SkeletonFlipClip::CreatePlayable(Timeline&, const Ref<SceneObject>&) const {
    const auto behaviour = Make<SkeletonFlipBehaviour>();
    behaviour->flipX = template_->flipX;
    behaviour->flipY = template_->flipY;
    return behaviour;
}

}  // namespace Astrolith
