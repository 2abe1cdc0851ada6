#pragma once

#include <vector>

#include "platform/engine/asset.h"
#include "platform/engine/scene_object.h"

namespace platform {

class Timeline;

/// One clip's part in one playing of a timeline.
class TimelineBehaviour : public Object {
public:
    /// `bound` is the timeline's object. Each entry is followed by one exit.
    virtual void OnEnter(SceneObject& /*bound*/) {}
    virtual void OnExit(SceneObject& /*bound*/) {}
};

/// What a clip can do besides filling its stretch of time.
enum class ClipCaps { None };

/// The description of something that happens on a timeline; any number of timelines may share it.
class TimelineClip : public Asset {
public:
    virtual ClipCaps Caps() const = 0;
    virtual Ref<TimelineBehaviour> CreatePlayable(Timeline& graph, const Ref<SceneObject>& owner) const = 0;
};

/// Runs clips on its object, each for its own stretch of game time.
class Timeline : public Component {
public:
    /// Seconds from the start of the timeline. It counts from the next `Play` on.
    void Add(Ref<TimelineClip> clip, float start, float duration);

    /// From the start, with fresh behaviours.
    void Play();
    void Stop();
    bool IsPlaying() const { return !playing_.empty(); }

protected:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

private:
    struct Slot {
        Ref<TimelineClip> clip;
        float start = 0;
        float end = 0;
        Ref<TimelineBehaviour> behaviour;
        bool isEntered = false;
    };

    void Evaluate();

    /// By their start.
    std::vector<Slot> slots_;
    /// Those of this playing that have not ended yet.
    std::vector<Ref<Slot>> playing_;
    double time_ = 0;
};

}  // namespace platform
