/*
 * Fires actions and callbacks when game time reaches their deadline. SimpleTimer maps an action to
 * its deadline, while Timer lists TimerInfo entries that carry their own deadline and count. Both
 * passes work in two stages: OnFrame first collects in triggers what is due, then runs it, so that
 * the calls may add or remove timers without disturbing the walk over the main collection.
 */
#include "framework/core/time/timers.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace Astrolith {

float TimerNow() {
    return static_cast<float>(Time::Now());
}

void SimpleTimer::AddTimer(float interval, const Action<>& action) {
    if (interval <= 0) {
        action();
    } else if (action) {
        // An equal action added at 10 with 5 and again at 12 with 5 is due at 17, not 15.
        mIntervalDic.Set(action, TimerNow() + interval);
    }
}

void SimpleTimer::RemoveTimer(const Action<>& action) {
    mIntervalDic.Remove(action);
}

void SimpleTimer::ClearAll() {
    mIntervalDic.Clear();
    triggers.clear();
}

void SimpleTimer::OnFrame() {
    if (mIntervalDic.empty()) return;

    const float now = TimerNow();
    triggers.clear();
    for (const auto& [action, deadline] : mIntervalDic) {
        if (deadline <= now) triggers.push_back(action);
    }

    // By index, since an action may call ClearAll, which ends the pass.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const Action<> action = std::move(triggers[i]);
        // Taken off before the call, so that an action which adds itself again keeps its new
        // deadline.
        mIntervalDic.Remove(action);
        action();
    }
}

TimerInfo::TimerInfo(float interval, Callback onCallBack, std::vector<Arg> args)
    : TimerInfo(1, interval, std::move(onCallBack), std::move(args)) {}

// The deadline counts from construction, not from the moment the entry is added to a timer.
TimerInfo::TimerInfo(int repeatCount, float interval, Callback onCallBack, std::vector<Arg> args)
    : repeatCount(repeatCount),
      interval(interval),
      onCallBack(std::move(onCallBack)),
      args(std::move(args)),
      time(Timer::GetTriggerTime(interval)) {}

void TimerInfo::Dispose() {
    // The list may hold the last reference to this entry, so nothing may touch its members after
    // Remove.
    if (const Ref<Timer> owner = timer.Lock()) owner->Remove(this);
}

Ref<TimerInfo> Timer::AddTimer(float interval, TimerInfo::Callback onCallBack, std::vector<Arg> args) {
    return AddRepeatTimer(1, interval, std::move(onCallBack), std::move(args));
}

Ref<TimerInfo> Timer::AddLoopTimer(float interval, TimerInfo::Callback onCallBack, std::vector<Arg> args) {
    return AddRepeatTimer(INFINITE_LOOP, interval, std::move(onCallBack), std::move(args));
}

Ref<TimerInfo> Timer::AddRepeatTimer(int repeatCount, float interval, TimerInfo::Callback onCallBack,
                                     std::vector<Arg> args) {
    Ref<TimerInfo> entry = Make<TimerInfo>(repeatCount, interval, std::move(onCallBack), std::move(args));
    AddTimer(entry);
    return entry;
}

void Timer::AddTimer(const Ref<TimerInfo>& entry) {
    if (!entry) return;
    entry->timer = this;
    // With an interval of 0 or less the count is ignored. Otherwise an entry whose count is 0, or
    // below INFINITE_LOOP, isn't listed.
    if (entry->interval <= 0) {
        entry->onCallBack(entry);
    } else if (entry->repeatCount > 0 || entry->repeatCount == INFINITE_LOOP) {
        timerInfoList.push_back(entry);
    }
}

void Timer::ClearAll() {
    timerInfoList.clear();
    triggers.clear();
}

void Timer::OnFrame() {
    if (timerInfoList.empty()) return;

    const float now = TimerNow();
    triggers.clear();
    for (const Ref<TimerInfo>& entry : timerInfoList) {
        if (entry->time <= now) triggers.push_back(entry);
    }

    // By index, since a callback may call ClearAll, which ends the pass.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        const Ref<TimerInfo> entry = std::move(triggers[i]);
        // A count of 3 goes to 2, 1 and 0, so the third call is the last. INFINITE_LOOP is tested
        // first and isn't counted down.
        const bool isLastCall = entry->repeatCount != INFINITE_LOOP && --entry->repeatCount <= 0;
        if (isLastCall || !entry->onCallBack) {
            RemoveTimer(entry);
        } else {
            entry->time = now + entry->interval;
        }
        entry->onCallBack(entry);
    }
}

void Timer::Remove(const TimerInfo* entry) {
    const auto listed = std::ranges::find(timerInfoList, entry, &Ref<TimerInfo>::Get);
    if (listed != timerInfoList.end()) timerInfoList.erase(listed);
}

}  // namespace Astrolith
