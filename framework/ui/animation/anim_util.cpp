/*
 * Thin calls on layer 0 of an animator, plus two helpers that work out lengths in seconds.
 */
#include "framework/ui/animation/anim_util.h"

#include "framework/core/log/log_util.h"
#include "platform/animation/animator.h"

namespace Astrolith {

void AnimUtil::PlayAnim(const Ref<Animator>& animator, std::string_view animName) {
    if (!animator->Play(animName, defaultLayer, defaultNormalizedTime))
        LogUtil::LogWarning(Format("[AnimUtil]There is no state {0}", animName));
}

bool AnimUtil::IsPlayingAnim(const Ref<Animator>& animator, std::string_view animName) {
    const Ref<MotionClip> clip = animator->CurrentClip(defaultLayer);
    return clip && clip->name == animName;
}

float AnimUtil::GetCurAnimProgress(const Ref<Animator>& animator) {
    return animator->Progress(defaultLayer);
}

float AnimUtil::GetAnimTimeByAnimFrame(int keyFrame, int animRate) {
    // The casts keep 1 / animRate from being an integer division, and animRate must not be 0. The
    // last two factors multiply to about 1, so key frame 4 at 8 a second gives 0.125 * 4 = 0.5
    // seconds.
    return 1 / static_cast<float>(animRate) * static_cast<float>(keyFrame) * AnimRateConst::AnimFrameRate *
           AnimRateConst::SecondRateUnit;
}

float AnimUtil::GetClipLength(const Ref<Animator>& animator, std::string_view clipName) {
    if (!animator || clipName.empty()) return 0;
    // The first clip of that name wins.
    for (const Ref<MotionClip>& clip : animator->Clips()) {
        if (clip->name == clipName) return clip->length;
    }
    return 0;
}

}  // namespace Astrolith
