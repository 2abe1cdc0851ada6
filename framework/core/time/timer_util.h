#pragma once

#include "framework/core/time/timers.h"

namespace Astrolith {

class HeavyTimer;

/// The shared timers, from TimerMgr's Init on.
///
///     TimerUtil::GlobalSimpleTimer()->AddTimer(0.5f, {this, &Lobby::Refresh});
///     ticker = TimerUtil::GlobalTimer()->AddLoopTimer(1, {this, &Lobby::Tick});
struct TimerUtil {
    static Ref<SimpleTimer> GlobalSimpleTimer();
    static Ref<Timer> GlobalTimer();
    static Ref<HeavyTimer> GlobalHeavyTimer();

    /// A second set that a game may clear or destroy. Each is created when it is missing.
    static Ref<SimpleTimer> GamePlaySimpleTimer();
    static Ref<Timer> GamePlayTimer();
    static Ref<HeavyTimer> GamePlayHeavyTimer();
    static void SetGamePlaySimpleTimer(const Ref<SimpleTimer>& timer);
    static void SetGamePlayTimer(const Ref<Timer>& timer);
    static void SetGamePlayHeavyTimer(const Ref<HeavyTimer>& timer);
};

}  // namespace Astrolith
