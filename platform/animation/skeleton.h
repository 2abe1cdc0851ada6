#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/skeleton_data.h"
#include "platform/base/delegate.h"
#include "platform/engine/material_renderer.h"

namespace platform {

/// One playing of an animation on a track.
struct TrackEntry {
    std::string name;
    /// Of one pass, in seconds.
    float duration = 0;
    /// 0 repeats for ever.
    int plays = 1;
    /// Seconds since it began, over all passes. Setting it jumps there.
    float time = 0;
    float timeScale = 1;
    bool stopped = false;

    /// A completed entry stays on its track and holds its last pose.
    bool IsCompleted() const { return plays > 0 && time >= duration * static_cast<float>(plays); }
    bool IsPlaying() const { return !stopped && !IsCompleted(); }
};

/// Plays a skeleton's animations on numbered tracks; where two move the same thing, the higher track wins.
/// Naming an animation that the skeleton lacks throws.
class Skeleton : public MaterialRenderer {
public:
    float timeScale = 1;
    /// An x of -1 flips it.
    Vec2 scale{1, 1};
    Color color = Color::White();

    /// When an entry comes on its track, each time it ends a pass, and when it leaves the track.
    Event<const Ref<TrackEntry>&> onStart;
    Event<const Ref<TrackEntry>&> onComplete;
    Event<const Ref<TrackEntry>&> onEnd;
    /// With the name of each of the animation's events that it passes.
    Event<const Ref<TrackEntry>&, const std::string&> onEvent;

    void SetData(Ref<SkeletonData> data);
    bool HasAnimation(const std::string& name) const { return data_ && data_->animations.contains(name); }
    /// Of one pass, in seconds.
    float DurationOf(const std::string& name) const;

    /// Replaces what the track plays and has queued, blending from the present pose over `fadeSeconds`.
    Ref<TrackEntry> Play(const std::string& name, int plays = 1, int track = 0, float fadeSeconds = 0);
    /// Follows once the entry before it has completed, or ended a pass if it repeats for ever.
    Ref<TrackEntry> Queue(const std::string& name, int plays = 1, int track = 0);
    /// Holds every track where it is.
    void Stop();
    /// Goes on with the animation played last, now for that many plays, or starts it afresh when it is over.
    /// Empty when there has been none.
    Ref<TrackEntry> Resume(int plays);
    /// The pose stays as it is.
    void ClearTrack(int track);
    void ClearTracks();
    void SetToSetupPose();

    /// Empty when the track, or every track, has no such entry.
    Ref<TrackEntry> Current(int track = 0) const;
    Ref<TrackEntry> EntryOf(const std::string& name) const;
    const SkeletonData::BonePose& PoseOf(std::size_t bone) const { return pose_.at(bone); }

    void Draw(DrawList& list, const Paint& world) override;
    void ReadTemplate(const TemplateFields& fields) override;

protected:
    void OnFrame() override;
    virtual float PixelsPerUnit() const { return kPixelsPerUnit; }

private:
    struct Track {
        Ref<TrackEntry> entry;
        std::vector<Ref<TrackEntry>> queue;
    };

    const SkeletonData::Animation& AnimationNamed(const std::string& name) const;
    Ref<TrackEntry> NewEntry(const std::string& name, int plays) const;
    std::vector<int> TrackNumbers() const;
    void Begin(int track, const Ref<TrackEntry>& entry);
    void Advance(int track, float seconds);
    void UpdatePose();

    Ref<SkeletonData> data_;
    std::map<int, Track> tracks_;
    std::string lastPlayed_;
    std::vector<SkeletonData::BonePose> pose_;
    std::vector<SkeletonData::BonePose> fadeFrom_;
    float fadeLength_ = 0;
    float fadeLeft_ = 0;
};

/// A skeleton that is sized for a canvas: one of its pixels is one canvas unit.
class CanvasSkeleton : public Skeleton {
protected:
    float PixelsPerUnit() const override { return 1; }
};

}  // namespace platform
