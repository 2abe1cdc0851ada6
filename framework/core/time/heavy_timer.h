#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

/// Runs named tasks that can be paused and resumed, one by one or by the prefix of their names.
/// A task becomes active, and a removed one leaves, at the start of the next pass.
class HeavyTimer : public Component {
public:
    enum class TimerMode { Normal = 0, Repeat = 1 };
    using ArgsAction = Action<const std::vector<Arg>&>;

    /// These answer whether a task was added; it replaces one of the same name. With a duration of 0 or less
    /// a single call is made at once, and a repeating task is refused.
    bool AddTimer(const std::string& name, float duration, Action<> action);
    bool AddTimer(const std::string& name, float duration, ArgsAction action, std::vector<Arg> args);
    bool AddRepeatTimer(const std::string& name, float duration, Action<> action);
    bool AddRepeatTimer(const std::string& name, float duration, ArgsAction action, std::vector<Arg> args);

    /// False when the name is not active, as in the frame in which its task was added.
    bool RemoveTimer(const std::string& name);
    void ClearTimerWithPrefix(std::string_view prefix);
    void ClearAll();

    /// A pause lengthens the current period by its own length.
    void BreakTimer(const std::string& name);
    void ResumeTimer(const std::string& name);
    void BreakTimerWithPrefix(std::string_view prefix);
    void ResumeTimerWithPrefix(std::string_view prefix);

    bool IsRunning(const std::string& name) const { return timerList.Contains(name); }
    /// Seconds; 0 when no such task is active. The figure of a paused task falls on until it is resumed.
    float GetTimerLeft(const std::string& name) const;
    float GetTimerLeftWithPrefix(std::string_view prefix) const;

protected:
    void OnFrame() override;
    void OnDestroyed() override { ClearAll(); }

private:
    struct TimerTask;

    bool InternalAddTimer(TimerTask task);
    std::vector<std::string> NamesWithPrefix(std::string_view prefix) const;

    OrderedMap<std::string, Ref<TimerTask>> addTimerList;
    OrderedMap<std::string, Ref<TimerTask>> timerList;
    std::vector<std::string> destroyTimerList;
};

}  // namespace Astrolith
