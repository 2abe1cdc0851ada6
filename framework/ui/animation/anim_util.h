#pragma once

#include <cstddef>
#include <string_view>

#include "framework/prelude.h"

namespace platform {
class Animator;
}

namespace Astrolith {

struct AnimRateConst {
    static constexpr float AnimFrameRate = 30;
    /// One frame, in seconds.
    static constexpr float SecondRateUnit = 0.033333335f;
    static constexpr float RiseAnimTime = 2.6666667f;

    /// Key frames a second, by kind of animation.
    static constexpr int Idle = 6;
    static constexpr int Move = 8;
    static constexpr int Atk = 10;
    static constexpr int Skill = 10;
    static constexpr int Dizzy = 6;
    static constexpr int Rise = 6;
};

/// Short calls for the first layer of an animator.
struct AnimUtil {
    static constexpr std::size_t defaultLayer = 0;
    static constexpr float defaultNormalizedTime = 0;

    /// `animName` names a state; an unknown one is logged and changes nothing.
    static void PlayAnim(const Ref<Animator>& animator, std::string_view animName);
    /// `animName` names a clip.
    static bool IsPlayingAnim(const Ref<Animator>& animator, std::string_view animName);
    /// Passes of the current clip.
    static float GetCurAnimProgress(const Ref<Animator>& animator);
    /// Seconds.
    static float GetAnimTimeByAnimFrame(int keyFrame, int animRate);
    /// Seconds; 0 when the animator or the clip is missing.
    static float GetClipLength(const Ref<Animator>& animator, std::string_view clipName);
};

}  // namespace Astrolith
