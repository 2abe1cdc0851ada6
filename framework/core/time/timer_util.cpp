/*
 * Hands out the shared timers: the global ones straight from TimerMgr, the game play ones through
 * weak slots that GetOrCreate fills on demand.
 */
#include "framework/core/time/timer_util.h"

#include "framework/core/time/timer_mgr.h"

namespace Astrolith {
namespace {

// The slots are weak, so a destroyed timer leaves its slot empty and the next getter makes a new
// one.
struct GamePlayTimers : ProcessWide<GamePlayTimers> {
    Weak<SimpleTimer> _GamePlaySimpleTimer;
    Weak<Timer> _GamePlayTimer;
    Weak<HeavyTimer> _GamePlayHeavyTimer;
};

template <class T>
Ref<T> GetOrCreate(Weak<T>& timer, Ref<T> (TimerMgr::*create)()) {
    if (!timer) timer = (*TimerMgr::Instance().*create)();
    return timer.Lock();
}

}  // namespace

Ref<SimpleTimer> TimerUtil::GlobalSimpleTimer() {
    return TimerMgr::Instance()->GlobalSimpleTimer;
}

Ref<Timer> TimerUtil::GlobalTimer() {
    return TimerMgr::Instance()->GlobalTimer;
}

Ref<HeavyTimer> TimerUtil::GlobalHeavyTimer() {
    return TimerMgr::Instance()->GlobalHeavyTimer;
}

Ref<SimpleTimer> TimerUtil::GamePlaySimpleTimer() {
    return GetOrCreate(GamePlayTimers::Get()._GamePlaySimpleTimer, &TimerMgr::CreateSimpleTimer);
}

Ref<Timer> TimerUtil::GamePlayTimer() {
    return GetOrCreate(GamePlayTimers::Get()._GamePlayTimer, &TimerMgr::CreateTimer);
}

Ref<HeavyTimer> TimerUtil::GamePlayHeavyTimer() {
    return GetOrCreate(GamePlayTimers::Get()._GamePlayHeavyTimer, &TimerMgr::CreateHeavyTimer);
}

// Only repoints the slot: the timer that was there isn't cleared, and runs on if something still
// holds it. An empty argument makes the next getter create a timer.
void TimerUtil::SetGamePlaySimpleTimer(const Ref<SimpleTimer>& timer) {
    GamePlayTimers::Get()._GamePlaySimpleTimer = timer;
}

void TimerUtil::SetGamePlayTimer(const Ref<Timer>& timer) {
    GamePlayTimers::Get()._GamePlayTimer = timer;
}

void TimerUtil::SetGamePlayHeavyTimer(const Ref<HeavyTimer>& timer) {
    GamePlayTimers::Get()._GamePlayHeavyTimer = timer;
}

}  // namespace Astrolith
