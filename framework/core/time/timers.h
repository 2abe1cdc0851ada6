#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

/// The clock of all timers: seconds of game time, the same throughout a frame.
float TimerNow();

/// Runs actions once, after a delay. An action has at most one deadline: adding an equal one moves it.
class SimpleTimer : public Component {
public:
    /// With an interval of 0 or less the action runs inside this call.
    void AddTimer(float interval, const Action<>& action);
    /// An action that is due in the pass now running still runs.
    void RemoveTimer(const Action<>& action);
    void ClearAll();

protected:
    void OnFrame() override;
    void OnDestroyed() override { ClearAll(); }

private:
    OrderedMap<Action<>, float> mIntervalDic;
    std::vector<Action<>> triggers;
};

class Timer;

/// One entry of a Timer. Keep it to stop it.
class TimerInfo {
public:
    /// Takes its entry, or nothing.
    using Callback = Action<const Ref<TimerInfo>&>;

    TimerInfo(float interval, Callback onCallBack, std::vector<Arg> args = {});
    TimerInfo(int repeatCount, float interval, Callback onCallBack, std::vector<Arg> args = {});

    /// Takes the entry off its timer.
    void Dispose();

    Weak<Timer> timer;
    /// Calls still to make, or Timer::INFINITE_LOOP.
    int repeatCount;
    float interval;
    Callback onCallBack;
    /// Carried for the callback.
    std::vector<Arg> args;
    /// The game time of the next call.
    float time;
};

/// Runs callbacks once, a number of times or for ever. An interval counts from the frame of the last call.
/// With an interval of 0 or less the callback runs once, inside the adding call. An entry ends with the owner
/// of its callback.
class Timer : public Component {
public:
    static constexpr int INFINITE_LOOP = -1;

    static float GetTriggerTime(float interval) { return TimerNow() + interval; }

    Ref<TimerInfo> AddTimer(float interval, TimerInfo::Callback onCallBack, std::vector<Arg> args = {});
    Ref<TimerInfo> AddRepeatTimer(int repeatCount, float interval, TimerInfo::Callback onCallBack,
                                  std::vector<Arg> args = {});
    Ref<TimerInfo> AddLoopTimer(float interval, TimerInfo::Callback onCallBack, std::vector<Arg> args = {});
    void AddTimer(const Ref<TimerInfo>& entry);

    /// An entry that is due in the pass now running still runs.
    void RemoveTimer(const Ref<TimerInfo>& entry) { Remove(entry.Get()); }
    void ClearAll();

protected:
    void OnFrame() override;
    void OnDestroyed() override { ClearAll(); }

private:
    friend class TimerInfo;
    void Remove(const TimerInfo* entry);

    std::vector<Ref<TimerInfo>> timerInfoList;
    std::vector<Ref<TimerInfo>> triggers;
};

}  // namespace Astrolith
