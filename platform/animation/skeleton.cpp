/*
 * Each frame moves every track's entry forward, raising events as it goes, and then rebuilds the
 * whole pose: setup values first, the tracks' curves over them, and last a blend with the pose
 * saved when `Play` was called. `Draw` only reads that pose. Data must be set before an animation
 * is named, because the lookup goes straight through `data_`.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/object_template.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

/// Sums of frame lengths are rounded: a moment this fraction of a pass away counts as reached.
constexpr float kTolerance = 1e-5f;

// A completed entry gives its full duration, where `fmod` would give 0 and snap it back to its
// first frame. With a duration of 2, an endless entry at time 5 gives 1, and a single play at time
// 2 gives 2. A duration of 0 must not reach `fmod`, which would return NaN.
float TimeInPass(const TrackEntry& entry) {
    return entry.IsCompleted() || entry.duration <= 0 ? entry.duration
                                                      : std::fmod(entry.time, entry.duration);
}

}  // namespace

void Skeleton::SetData(Ref<SkeletonData> data) {
    // The old entries go without `onEnd`. The fade has to end as well, since `fadeFrom_` holds one
    // pose for each bone of the old skeleton.
    tracks_.clear();
    lastPlayed_.clear();
    fadeLeft_ = 0;
    data_ = std::move(data);
    SetToSetupPose();
}

float Skeleton::DurationOf(const std::string& name) const {
    return AnimationNamed(name).duration;
}

Ref<TrackEntry> Skeleton::Play(const std::string& name, int plays, int track, float fadeSeconds) {
    // Made first, so that an unknown name throws before the fade, queue or track is touched.
    const Ref<TrackEntry> entry = NewEntry(name, plays);
    // Taken before `Begin` rebuilds the pose. If a fade is still running, the new one starts from
    // the blended pose on show.
    fadeFrom_ = pose_;
    fadeLength_ = fadeLeft_ = fadeSeconds;
    tracks_[track].queue.clear();
    Begin(track, entry);
    return entry;
}

Ref<TrackEntry> Skeleton::Queue(const std::string& name, int plays, int track) {
    // An empty track has nothing to wait for. This `Play` has no fade, so it also cuts short one
    // that is running.
    if (!Current(track)) return Play(name, plays, track);
    return tracks_.at(track).queue.emplace_back(NewEntry(name, plays));
}

void Skeleton::Stop() {
    for (const int track : TrackNumbers()) Current(track)->stopped = true;
}

Ref<TrackEntry> Skeleton::Resume(int plays) {
    if (lastPlayed_.empty()) return {};
    const Ref<TrackEntry> entry = EntryOf(lastPlayed_);
    // An entry that has left its track is started again on track 0, whichever track it was on.
    if (!entry || entry->IsCompleted()) return Play(lastPlayed_, plays);
    // Must come before `plays` changes, because `IsCompleted` depends on it. With a duration of 2
    // and time 5 the entry goes back to 1, so 3 further plays end at 6 and include the pass under
    // way.
    entry->time = TimeInPass(*entry);
    entry->plays = plays;
    entry->stopped = false;
    return entry;
}

void Skeleton::ClearTrack(int track) {
    const Ref<TrackEntry> entry = Current(track);
    // Erased before `onEnd`, so a listener finds the track empty and can start something on it.
    // Queued entries vanish without an event.
    tracks_.erase(track);
    if (entry) onEnd(entry);
}

void Skeleton::ClearTracks() {
    // Works on a copy of the numbers, as `ClearTrack` erases from the map.
    for (const int track : TrackNumbers()) ClearTrack(track);
}

void Skeleton::SetToSetupPose() {
    pose_.clear();
    if (!data_) return;
    for (const SkeletonData::Bone& bone : data_->bones) pose_.push_back(bone.setup);
}

Ref<TrackEntry> Skeleton::Current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.entry;
}

Ref<TrackEntry> Skeleton::EntryOf(const std::string& name) const {
    for (const auto& [number, track] : tracks_) {
        // The lowest track wins if several play the same animation. Queued entries are not
        // searched.
        if (track.entry->name == name) return track.entry;
    }
    return {};
}

void Skeleton::Draw(DrawList& list, const Paint& world) {
    using enum SkeletonData::Channel;
    const Paint root = LocalPaint(world, color, PixelsPerUnit()).Inside(Matrix::Scaling(scale));
    std::vector<Paint> paints;
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        const SkeletonData::Bone& bone = data_->bones[i];
        const SkeletonData::BonePose& pose = pose_[i];
        // A parent has a lower index than its children, so its paint is already in the list.
        const Paint& parent = bone.parent < 0 ? root : paints.at(static_cast<std::size_t>(bone.parent));
        // The y offset and the angle change sign together, as flipping an axis also reverses the
        // sense of rotation: y 10 at 30 degrees is placed at -10 and -30.
        paints.push_back(parent.Inside(
            Matrix::Placement({pose[X], -pose[Y]}, -pose[Rotation], {pose[ScaleX], pose[ScaleY]}),
            Color::White().WithAlpha(pose[Alpha])));
        if (bone.picture)
            AddPicture(list, paints.back(), bone.picture, RectAroundPivot(bone.picture->Size(), bone.pivot));
    }
}

void Skeleton::ReadTemplate(const TemplateFields& fields) {
    Drawable::ReadTemplate(fields);
    Ref<SkeletonData> data;
    fields.ReadAsset("data", data);
    SetData(data);
    std::string loop;
    fields.Read("loop", loop);
    if (!loop.empty()) Play(loop, 0);
}

void Skeleton::OnFrame() {
    const float step = Time::Delta() * timeScale;
    // Shortened before the tracks advance, so a fade that a listener starts during this frame
    // keeps its full length.
    fadeLeft_ = std::max(0.0f, fadeLeft_ - step);
    // By number, since a listener may change the tracks.
    for (const int track : TrackNumbers()) Advance(track, step);
    // Without tracks the last pose stands.
    if (!tracks_.empty()) UpdatePose();
}

const SkeletonData::Animation& Skeleton::AnimationNamed(const std::string& name) const {
    const auto found = data_->animations.find(name);
    if (found == data_->animations.end())
        throw std::out_of_range("The skeleton " + data_->name + " has no animation " + name);
    return found->second;
}

Ref<TrackEntry> Skeleton::NewEntry(const std::string& name, int plays) const {
    return Make<TrackEntry>(TrackEntry{.name = name, .duration = DurationOf(name), .plays = plays});
}

std::vector<int> Skeleton::TrackNumbers() const {
    std::vector<int> numbers;
    for (const auto& [number, track] : tracks_) numbers.push_back(number);
    return numbers;
}

void Skeleton::Begin(int track, const Ref<TrackEntry>& entry) {
    const Ref<TrackEntry> previous = std::exchange(tracks_[track].entry, entry);
    lastPlayed_ = entry->name;
    // The pose already shows the new entry when the listeners run.
    UpdatePose();
    if (previous) onEnd(previous);
    onStart(entry);
}

void Skeleton::Advance(int track, float seconds) {
    const Ref<TrackEntry> entry = Current(track);
    if (!entry || entry->stopped) return;

    // An entry without length raises no events or completion, and gives way to the queue at once.
    bool endedPass = entry->duration <= 0;
    if (!entry->IsCompleted() && !endedPass) {
        const float from = entry->time;
        float to = from + seconds * entry->timeScale;
        const float end = entry->duration * static_cast<float>(entry->plays);
        // Rounded sums could stop just short of the end. For 2 plays of 1.5 seconds, 2.99999 is
        // beyond 2.999985 and becomes exactly 3, which `IsCompleted` needs.
        if (entry->plays > 0 && to > end - entry->duration * kTolerance) to = end;
        entry->time = to;

        // Whether the step crossed that moment of any pass; an event at 0 belongs to the pass it opens.
        const auto crossed = [&](float moment) {
            // Counts how often the moment has been reached by `time`. With a duration of 2 and a
            // moment of 0.5, going from 2.4 to 2.6 raises the count from 0 to 1. For a moment of
            // 0, rounding up makes the first step from 0 count, while arriving at 2 does not yet
            // count for the next pass. A step over several passes still reports once.
            const auto passes = [&](float time) {
                const float count = (time - moment) / entry->duration;
                return moment > 0 ? std::floor(count + kTolerance) : std::ceil(count - kTolerance);
            };
            return passes(to) > passes(from);
        };
        endedPass = crossed(entry->duration);
        // The cues are copied because a listener may replace the data they belong to.
        for (const SkeletonData::Cue& cue : std::vector(AnimationNamed(entry->name).cues)) {
            if (crossed(cue.time)) onEvent(entry, cue.name);
        }
        if (endedPass) onComplete(entry);
    }

    // A finite entry keeps yielding once completed, so something queued later still gets its turn.
    // An endless one yields only in the step that ends a pass.
    const bool yields = entry->plays > 0 ? entry->IsCompleted() : endedPass;
    // A listener may have replaced the entry or cleared the track, and the queue is then no longer
    // this entry's to take from.
    if (!yields || Current(track) != entry) return;
    std::vector<Ref<TrackEntry>>& queue = tracks_.at(track).queue;
    if (queue.empty()) return;
    const Ref<TrackEntry> next = queue.front();
    // Removed before `Begin`, whose listeners may change the queue.
    queue.erase(queue.begin());
    Begin(track, next);
}

void Skeleton::UpdatePose() {
    // Channels that no track moves fall back to their setup values. The map runs in ascending
    // order, so higher tracks overwrite lower ones.
    SetToSetupPose();
    for (const auto& [number, track] : tracks_) {
        const float time = TimeInPass(*track.entry);
        for (const SkeletonData::Curve& curve : AnimationNamed(track.entry->name).curves)
            pose_.at(curve.bone).at(curve.channel) = curve.ValueAt(time);
    }
    // The old pose's share is the fraction of the fade left: with 0.1 of 0.4 seconds to go, a
    // quarter old and three quarters new. Angles blend as plain numbers, not by the shorter way
    // round.
    if (fadeLeft_ <= 0 || fadeLength_ <= 0) return;
    for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
        for (std::size_t channel = 0; channel < SkeletonData::kChannelCount; ++channel)
            pose_[bone][channel] =
                Lerp(pose_[bone][channel], fadeFrom_[bone][channel], fadeLeft_ / fadeLength_);
    }
}

}  // namespace platform
