#pragma once

#include <string>

#include "framework/ui/animation/anim_util.h"
#include "platform/animation/skeleton.h"

namespace Astrolith {

/// What the two helpers below have in common.
struct SkeletonCalls {
    static constexpr const char* DefaultAnimName = "Idle";

    static float GetAnimTimeScale(const Ref<Skeleton>& skeleton) { return skeleton->timeScale; }
    static bool GetFlipX(const Ref<Skeleton>& skeleton) { return skeleton->scale.x == -1; }
    static void SetFlipX(const Ref<Skeleton>& skeleton, bool isFlipX) {
        skeleton->scale.x = isFlipX ? -1 : 1;
    }
    static int GetSortingOrder(const Ref<Skeleton>& skeleton) { return skeleton->sortingOrder; }
    static void SetSortingOrder(const Ref<Skeleton>& skeleton, int sortingOrder) {
        skeleton->sortingOrder = sortingOrder;
    }
    /// Seconds.
    static float GetTimeByFrame(int keyFrameNum) {
        return static_cast<float>(keyFrameNum) * AnimRateConst::SecondRateUnit;
    }
};

/// Short calls for a skeleton that is thought of as tracks of entries. Playing an animation that the skeleton
/// lacks logs a warning and gives no entry.
struct SkeletonHelper : SkeletonCalls {
    using TrackCallback = Action<const Ref<TrackEntry>&>;
    using CustomCallback = Action<const Ref<TrackEntry>&, const std::string&>;

    static constexpr int CurrTrack = 0;

    static Ref<Skeleton> GetAnimCom(const Ref<SceneObject>& object) {
        return object->GetComponent<Skeleton>();
    }
    static Ref<CanvasSkeleton> GetAnimUICom(const Ref<SceneObject>& object) {
        return object->GetComponent<CanvasSkeleton>();
    }

    static void PlayDefaultAnim(const Ref<SceneObject>& object);
    static Ref<TrackEntry> PlayDefaultAnim(const Ref<Skeleton>& skeleton);
    static Ref<TrackEntry> PlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName);
    static Ref<TrackEntry> LoopPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName);
    /// These queue the animation after the current one.
    static Ref<TrackEntry> AddPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName);
    static Ref<TrackEntry> AddLoopPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName);
    static void ClearPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName);

    static void PauseAnim(const Ref<Skeleton>& skeleton) { SetTimeScale(skeleton, 0); }
    static void ResumePlayAnim(const Ref<Skeleton>& skeleton, int /*times*/) { SetTimeScale(skeleton, 1); }
    static void SetTimeScale(const Ref<Skeleton>& skeleton, float timeScale) {
        skeleton->timeScale = timeScale;
    }

    static void ClearAnimPose(const Ref<Skeleton>& skeleton);
    static void SetToSetupPose(const Ref<Skeleton>& skeleton) { skeleton->SetToSetupPose(); }
    static void ClearTracks(const Ref<Skeleton>& skeleton) { skeleton->ClearTracks(); }
    static void ClearTrack(const Ref<Skeleton>& skeleton) { skeleton->ClearTrack(CurrTrack); }

    /// Empty when nothing is on the track.
    static Ref<TrackEntry> GetCurrAnimTrack(const Ref<Skeleton>& skeleton) {
        return skeleton->Current(CurrTrack);
    }
    static std::string GetCurrAnimName(const Ref<Skeleton>& skeleton);
    static bool IsPlayingAnim(const Ref<Skeleton>& skeleton, const std::string& animName);

    /// `time` is in seconds. Without an entry nothing happens.
    static Ref<TrackEntry> JumpToTime(const Ref<Skeleton>& skeleton, int trackNumber, float time, bool stop);
    static Ref<TrackEntry> JumpToTime(const Ref<TrackEntry>& entry, float time, bool stop);
    static void StopCurrAnimJumpToFrame(const Ref<Skeleton>& skeleton, float time);
    static void StopCurrAnimJumpToFrame(const Ref<Skeleton>& skeleton, int frame);

    static void AddStartEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback);
    static void AddEndEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback);
    static void AddCompleteEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback);
    static void AddCustomEvent(const Ref<Skeleton>& skeleton, const CustomCallback& callback);
    static void RemoveStartEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback);
    static void RemoveEndEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback);
    static void RemoveCompleteEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback);
    static void RemoveCustomEvent(const Ref<Skeleton>& skeleton, const CustomCallback& callback);

    /// A skeleton is its own renderer.
    static Ref<MaterialRenderer> GetRenderer(const Ref<Skeleton>& skeleton) { return skeleton; }
    /// The animation runs on while it is not drawn.
    static void EnabledRenderer(const Ref<Skeleton>& skeleton, bool enabled) { skeleton->visible = enabled; }
    using SkeletonCalls::SetSortingOrder;
    /// For the object's renderer of any kind, and for those of its descendants too.
    static void SetSortingOrder(const Ref<SceneObject>& object, int sortingOrder);
    static void SetAllSortingOrder(const Ref<SceneObject>& object, int sortingOrder);

    static void SetColor(const Ref<Skeleton>& skeleton, Color color) { skeleton->color = color; }
    /// The tint becomes white.
    static void SetColorAlpha(const Ref<Skeleton>& skeleton, float alpha) {
        SetColor(skeleton, Color::White().WithAlpha(alpha));
    }
};

/// Short calls for a skeleton that is thought of as named animations with play counts. Playing an animation
/// that it lacks logs a warning.
struct ArmatureHelper : SkeletonCalls {
    /// Seconds.
    static constexpr float FadeInTime = 0.1f;
    static constexpr int PlayOnceTimes = 1;
    /// For ever.
    static constexpr int LoopTimes = 0;

    static void PlayDefaultAnim(const Ref<SceneObject>& object);
    static void PlayDefaultAnim(const Ref<Skeleton>& armature) { LoopPlayAnim(armature, DefaultAnimName); }
    static void PlayAnim(const Ref<Skeleton>& armature, const std::string& animName,
                         int times = PlayOnceTimes);
    static void LoopPlayAnim(const Ref<Skeleton>& armature, const std::string& animName);
    static void FadeInPlayAnim(const Ref<Skeleton>& armature, const std::string& animName,
                               int times = PlayOnceTimes);
    static void LoopFadeInPlayAnim(const Ref<Skeleton>& armature, const std::string& animName);
    static void StopAnim(const Ref<Skeleton>& armature) { armature->Stop(); }
    static void ContinuePlayAnim(const Ref<Skeleton>& armature, int times) { armature->Resume(times); }
    static void SetAnimTimeScale(const Ref<Skeleton>& armature, float timeScale) {
        armature->timeScale = timeScale;
    }

    /// Empty, and false, for an animation that is not on the armature now.
    static Ref<TrackEntry> GetAnimState(const Ref<Skeleton>& armature, const std::string& animName);
    static bool IsPlayingAnim(const Ref<Skeleton>& armature, const std::string& animName);
    static bool IsCompletedPlayingAnim(const Ref<Skeleton>& armature, const std::string& animName);

    using SkeletonCalls::SetSortingOrder;
    static void SetSortingOrder(const Ref<SceneObject>& object, int sortingOrder);

    /// Destroys the armature's whole object. An object without one stays.
    static void DeleteAnim(const Ref<SceneObject>& object);
    static void DeleteAnim(const Ref<Skeleton>& armature);
};

}  // namespace Astrolith
