/*
 * Plays, queues, seeks and inspects animations for two helper structs that share one class,
 * Skeleton. The play calls of both go through the local Play, which checks the name and then uses
 * track CurrTrack; queuing goes through Queue with the same check. SkeletonHelper hands back the
 * track entry or null, while ArmatureHelper's play calls drop it and its queries look entries up
 * by name. Callers must pass a skeleton that is not null, whereas the calls that look a component
 * up on an object do nothing when it is missing.
 */
#include "framework/ui/animation/skeleton_helper.h"

#include "framework/core/log/log_util.h"
#include "framework/core/scene/engine_util.h"

namespace Astrolith {
namespace {

constexpr int kOnce = 1;
// A play count of 0 loops. ArmatureHelper::LoopTimes has to keep the same value, because it ends
// up in the same Play.
constexpr int kForEver = 0;

bool CanPlay(const Skeleton& skeleton, const std::string& animName) {
    if (skeleton.HasAnimation(animName)) return true;
    LogUtil::LogWarning("[Skeleton]There is no animation " + animName);
    return false;
}

Ref<TrackEntry> Play(Skeleton& skeleton, const std::string& animName, int plays, float fadeSeconds = 0) {
    // An unknown name returns before the track is touched, so whatever was playing goes on.
    if (!CanPlay(skeleton, animName)) return nullptr;
    return skeleton.Play(animName, plays, SkeletonHelper::CurrTrack, fadeSeconds);
}

Ref<TrackEntry> Queue(Skeleton& skeleton, const std::string& animName, int plays) {
    return CanPlay(skeleton, animName) ? skeleton.Queue(animName, plays, SkeletonHelper::CurrTrack) : nullptr;
}

}  // namespace

void SkeletonHelper::PlayDefaultAnim(const Ref<SceneObject>& object) {
    if (const Ref<Skeleton> skeleton = GetAnimCom(object)) PlayDefaultAnim(skeleton);
}

Ref<TrackEntry> SkeletonHelper::PlayDefaultAnim(const Ref<Skeleton>& skeleton) {
    return LoopPlayAnim(skeleton, DefaultAnimName);
}

Ref<TrackEntry> SkeletonHelper::PlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName) {
    return Play(*skeleton, animName, kOnce);
}

Ref<TrackEntry> SkeletonHelper::LoopPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName) {
    return Play(*skeleton, animName, kForEver);
}

Ref<TrackEntry> SkeletonHelper::AddPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName) {
    return Queue(*skeleton, animName, kOnce);
}

Ref<TrackEntry> SkeletonHelper::AddLoopPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName) {
    return Queue(*skeleton, animName, kForEver);
}

void SkeletonHelper::ClearPlayAnim(const Ref<Skeleton>& skeleton, const std::string& animName) {
    // Cleared before the name is checked, so an unknown animation leaves the track empty instead
    // of keeping the old one. JumpToTime accepts the null entry that PlayAnim then returns.
    ClearTrack(skeleton);
    JumpToTime(PlayAnim(skeleton, animName), 0, false);
}

void SkeletonHelper::ClearAnimPose(const Ref<Skeleton>& skeleton) {
    SetToSetupPose(skeleton);
    // Clears the tracks as a whole, where ClearPlayAnim clears CurrTrack alone.
    ClearTracks(skeleton);
}

std::string SkeletonHelper::GetCurrAnimName(const Ref<Skeleton>& skeleton) {
    const Ref<TrackEntry> entry = GetCurrAnimTrack(skeleton);
    return entry ? entry->name : "";
}

bool SkeletonHelper::IsPlayingAnim(const Ref<Skeleton>& skeleton, const std::string& animName) {
    const Ref<TrackEntry> entry = GetCurrAnimTrack(skeleton);
    // Compares names only: an entry counts for as long as it is the track's current one, even when
    // stopped by JumpToTime. ArmatureHelper's version asks the entry itself.
    return entry && entry->name == animName;
}

Ref<TrackEntry> SkeletonHelper::JumpToTime(const Ref<Skeleton>& skeleton, int trackNumber, float time,
                                           bool stop) {
    return JumpToTime(skeleton->Current(trackNumber), time, stop);
}

Ref<TrackEntry> SkeletonHelper::JumpToTime(const Ref<TrackEntry>& entry, float time, bool stop) {
    if (!entry) return nullptr;
    entry->time = time;
    // Freezes this entry alone, where PauseAnim sets the time scale of the whole skeleton.
    // ResumePlayAnim does not lift this freeze, and neither does a later jump with `stop` false.
    if (stop) entry->timeScale = 0;
    return entry;
}

void SkeletonHelper::StopCurrAnimJumpToFrame(const Ref<Skeleton>& skeleton, float time) {
    JumpToTime(skeleton, CurrTrack, time, true);
}

void SkeletonHelper::StopCurrAnimJumpToFrame(const Ref<Skeleton>& skeleton, int frame) {
    // The argument's type picks the overload: 15 is a frame and becomes 15 * 0.033333335, about
    // 0.5 seconds, while 15.0f is taken as 15 seconds.
    StopCurrAnimJumpToFrame(skeleton, GetTimeByFrame(frame));
}

void SkeletonHelper::AddStartEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback) {
    // Subscribes on the skeleton and not on the entry of one play, so the callback is not tied to
    // a single animation.
    skeleton->onStart.Add(callback);
}

void SkeletonHelper::AddEndEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback) {
    skeleton->onEnd.Add(callback);
}

void SkeletonHelper::AddCompleteEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback) {
    skeleton->onComplete.Add(callback);
}

void SkeletonHelper::AddCustomEvent(const Ref<Skeleton>& skeleton, const CustomCallback& callback) {
    skeleton->onEvent.Add(callback);
}

void SkeletonHelper::RemoveStartEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback) {
    skeleton->onStart.Remove(callback);
}

void SkeletonHelper::RemoveEndEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback) {
    skeleton->onEnd.Remove(callback);
}

void SkeletonHelper::RemoveCompleteEvent(const Ref<Skeleton>& skeleton, const TrackCallback& callback) {
    skeleton->onComplete.Remove(callback);
}

void SkeletonHelper::RemoveCustomEvent(const Ref<Skeleton>& skeleton, const CustomCallback& callback) {
    skeleton->onEvent.Remove(callback);
}

void SkeletonHelper::SetSortingOrder(const Ref<SceneObject>& object, int sortingOrder) {
    // Looks for a Drawable, so other kinds of renderer are set too; ArmatureHelper's overload
    // changes a Skeleton only.
    if (const Ref<Drawable> renderer = object->GetComponent<Drawable>())
        renderer->sortingOrder = sortingOrder;
}

void SkeletonHelper::SetAllSortingOrder(const Ref<SceneObject>& object, int sortingOrder) {
    EngineUtil::SetSortingOrder(object, sortingOrder);
}

void ArmatureHelper::PlayDefaultAnim(const Ref<SceneObject>& object) {
    if (const Ref<Skeleton> armature = object->GetComponent<Skeleton>()) PlayDefaultAnim(armature);
}

void ArmatureHelper::PlayAnim(const Ref<Skeleton>& armature, const std::string& animName, int times) {
    // The entry is dropped here; GetAnimState finds it by name while it is on the armature.
    Play(*armature, animName, times);
}

void ArmatureHelper::LoopPlayAnim(const Ref<Skeleton>& armature, const std::string& animName) {
    PlayAnim(armature, animName, LoopTimes);
}

void ArmatureHelper::FadeInPlayAnim(const Ref<Skeleton>& armature, const std::string& animName, int times) {
    // PlayAnim leaves the fade at 0 seconds; this one passes 0.1.
    Play(*armature, animName, times, FadeInTime);
}

void ArmatureHelper::LoopFadeInPlayAnim(const Ref<Skeleton>& armature, const std::string& animName) {
    FadeInPlayAnim(armature, animName, LoopTimes);
}

Ref<TrackEntry> ArmatureHelper::GetAnimState(const Ref<Skeleton>& armature, const std::string& animName) {
    return armature->EntryOf(animName);
}

bool ArmatureHelper::IsPlayingAnim(const Ref<Skeleton>& armature, const std::string& animName) {
    const Ref<TrackEntry> state = GetAnimState(armature, animName);
    return state && state->IsPlaying();
}

bool ArmatureHelper::IsCompletedPlayingAnim(const Ref<Skeleton>& armature, const std::string& animName) {
    const Ref<TrackEntry> state = GetAnimState(armature, animName);
    // An entry that has left the armature gives false as well, so a false from both checks does
    // not tell whether the animation never ran or is already gone.
    return state && state->IsCompleted();
}

void ArmatureHelper::SetSortingOrder(const Ref<SceneObject>& object, int sortingOrder) {
    if (const Ref<Skeleton> armature = object->GetComponent<Skeleton>())
        SetSortingOrder(armature, sortingOrder);
}

void ArmatureHelper::DeleteAnim(const Ref<SceneObject>& object) {
    if (const Ref<Skeleton> armature = object->GetComponent<Skeleton>()) DeleteAnim(armature);
}

void ArmatureHelper::DeleteAnim(const Ref<Skeleton>& armature) {
    EngineUtil::Destroy(armature->Owner());
}

}  // namespace Astrolith
