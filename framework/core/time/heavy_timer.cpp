/*
 * Keeps named tasks and calls them when their time is up, leaving pauses out of the count. New
 * tasks wait in addTimerList and removals in destroyTimerList until OnFrame applies both to
 * timerList, so timerList keeps its order and size while the pass walks it, unless ClearAll
 * empties it. Lookup, pause and removal see timerList alone, so a task added this frame can't be
 * reached by name yet. The prefix methods collect the matching names first and then go through the
 * single-name ones.
 */
#include "framework/core/time/heavy_timer.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/core/time/timers.h"

namespace Astrolith {

struct HeavyTimer::TimerTask {
    std::string name;
    TimerMode mode;
    float duration;
    Action<> timerEvent;
    ArgsAction timerArgsEvent;
    std::vector<Arg> args;

    // Set when the add call builds the task, so the wait for the next pass counts towards the
    // duration.
    float startTime = TimerNow();
    bool isBreak = false;
    float breakStart = 0;
    /// Paused seconds of the current period.
    float breakDuration = 0;

    // With a duration of 5 started at 10, paused at 12 and resumed at 15, breakDuration is 3, so
    // at 15 the result is 3 + 5 - 5 = 3 seconds.
    float TimeLeft() const { return std::max(0.0f, breakDuration + duration - (TimerNow() - startTime)); }

    void Break() {
        // A second Break keeps the first breakStart, so the whole pause is counted.
        if (!std::exchange(isBreak, true)) breakStart = TimerNow();
    }

    void Resume() {
        if (std::exchange(isBreak, false)) breakDuration += TimerNow() - breakStart;
    }

    // The add methods fill one of the two actions and leave the other empty, and calling an empty
    // one does nothing.
    void Call() const {
        timerEvent();
        timerArgsEvent(args);
    }
};

bool HeavyTimer::AddTimer(const std::string& name, float duration, Action<> action) {
    return InternalAddTimer({name, TimerMode::Normal, duration, std::move(action)});
}

bool HeavyTimer::AddTimer(const std::string& name, float duration, ArgsAction action, std::vector<Arg> args) {
    return InternalAddTimer({name, TimerMode::Normal, duration, nullptr, std::move(action), std::move(args)});
}

bool HeavyTimer::AddRepeatTimer(const std::string& name, float duration, Action<> action) {
    return InternalAddTimer({name, TimerMode::Repeat, duration, std::move(action)});
}

bool HeavyTimer::AddRepeatTimer(const std::string& name, float duration, ArgsAction action,
                                std::vector<Arg> args) {
    return InternalAddTimer({name, TimerMode::Repeat, duration, nullptr, std::move(action), std::move(args)});
}

bool HeavyTimer::InternalAddTimer(TimerTask task) {
    // An empty name is refused before the duration is looked at, so not even the immediate call is
    // made.
    if (task.name.empty()) return false;
    if (task.duration > 0) {
        const Ref<TimerTask> added = Make<TimerTask>(std::move(task));
        addTimerList.Set(added->name, added);
        return true;
    }

    if (task.mode == TimerMode::Repeat) {
        LogUtil::LogError("[HeavyTimer]Add Repeat Timer Error: Time is Not Greater Than Zero");
    } else {
        task.Call();
    }
    return false;
}

bool HeavyTimer::RemoveTimer(const std::string& name) {
    if (!IsRunning(name)) return false;
    if (std::ranges::count(destroyTimerList, name) == 0) destroyTimerList.push_back(name);
    return true;
}

void HeavyTimer::ClearTimerWithPrefix(std::string_view prefix) {
    for (const std::string& name : NamesWithPrefix(prefix)) RemoveTimer(name);
}

void HeavyTimer::ClearAll() {
    addTimerList.Clear();
    timerList.Clear();
    destroyTimerList.clear();
}

void HeavyTimer::BreakTimer(const std::string& name) {
    if (const Ref<TimerTask> task = timerList.GetOr(name)) task->Break();
}

void HeavyTimer::ResumeTimer(const std::string& name) {
    if (const Ref<TimerTask> task = timerList.GetOr(name)) task->Resume();
}

void HeavyTimer::BreakTimerWithPrefix(std::string_view prefix) {
    for (const std::string& name : NamesWithPrefix(prefix)) BreakTimer(name);
}

void HeavyTimer::ResumeTimerWithPrefix(std::string_view prefix) {
    for (const std::string& name : NamesWithPrefix(prefix)) ResumeTimer(name);
}

float HeavyTimer::GetTimerLeft(const std::string& name) const {
    const Ref<TimerTask> task = timerList.GetOr(name);
    return task ? task->TimeLeft() : 0;
}

float HeavyTimer::GetTimerLeftWithPrefix(std::string_view prefix) const {
    const std::vector<std::string> names = NamesWithPrefix(prefix);
    return names.empty() ? 0 : GetTimerLeft(names.front());
}

void HeavyTimer::OnFrame() {
    // Removals come first, so that a task can add its successor under its own name.
    for (const std::string& name : std::exchange(destroyTimerList, {})) timerList.Remove(name);
    for (const auto& [name, task] : std::exchange(addTimerList, {})) timerList.Set(name, task);

    // By index, since a task may call ClearAll, which ends the pass.
    for (std::size_t i = 0; i < timerList.size(); ++i) {
        // This reference keeps the task alive if its own call runs ClearAll.
        const Ref<TimerTask> task = timerList.begin()[static_cast<std::ptrdiff_t>(i)].second;
        if (task->isBreak || task->TimeLeft() > 0) continue;

        if (task->mode == TimerMode::Repeat) {
            // Counting restarts from this frame, not from the missed deadline: a period of 1 due
            // at 11 but reached at 11.2 ends next at 12.2. It is set before the call, so
            // GetTimerLeft inside it gives the new period.
            task->startTime = TimerNow();
            task->breakDuration = 0;
        } else {
            // This only queues the name, so the index stays valid.
            RemoveTimer(task->name);
        }
        task->Call();
    }
}

std::vector<std::string> HeavyTimer::NamesWithPrefix(std::string_view prefix) const {
    std::vector<std::string> names = timerList.Keys();
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

}  // namespace Astrolith
