#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/ref.h"
#include "platform/engine/geometry.h"
#include "platform/toolkit/widget_fwd.h"

namespace platform {

struct TransitionPlan;

/// An animation that a package describes for a component, run on game time. It ends silently when the
/// component is disposed.
class Transition : public Object {
public:
    Transition(Ref<const TransitionPlan> plan, const Ref<Panel>& owner);

    const std::string& Name() const;

    /// From the start. A run that is under way is dropped without completing. Hooks and `onComplete` are
    /// called from later frames, never from here.
    void Play(Action<> onComplete = {});
    /// Where it stands, without completing.
    void Stop();
    bool IsPlaying() const { return playing_; }

    /// Runs `hook` whenever the label is reached, in place of the label's earlier hook. Throws for an unknown
    /// label.
    void SetHook(std::string_view label, Action<> hook);
    /// Replaces the value of a tween at that label, its start or its end. Throws when no tween has the label.
    void SetValue(std::string_view label, Vec2 value);

private:
    friend class Panel;

    /// One end of a step.
    struct Key {
        Vec2 value;
        bool isReplaced = false;
        bool isReached = false;
        Action<> hook;
    };
    struct Track {
        Weak<Widget> target;
        Key start;
        Key end;
    };

    struct Cue {
        float time = 0;
        Action<> hook;
    };

    std::vector<Key*> KeysAt(std::string_view label, bool tweensOnly);
    void Dispose();
    void Rewind();
    bool Advance(float seconds);
    /// Shows the step as it stands at the present time and notes the keys that it has newly reached.
    void RunStep(std::size_t index, std::vector<Cue>& cues);

    Ref<const TransitionPlan> plan_;
    /// One for each step of the plan.
    std::vector<Track> tracks_;
    Action<> onComplete_;
    float time_ = 0;
    /// Counts starts and stops, so that a run notices when one of its hooks has ended it.
    unsigned run_ = 0;
    bool playing_ = false;
};

}  // namespace platform
