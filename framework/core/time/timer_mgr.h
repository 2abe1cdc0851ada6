#pragma once

#include "framework/core/managers/mono_mgr.h"
#include "framework/core/time/heavy_timer.h"
#include "framework/core/time/timers.h"

namespace Astrolith {

/// Carries every timer, on one child object for each kind. Most code reaches it through TimerUtil.
class TimerMgr : public BaseMonoMgr<TimerMgr> {
public:
    void Init() override { InitGlobalTimers(); }
    void InitGlobalTimers();

    Ref<SimpleTimer> CreateSimpleTimer() { return simpleTimersRoot->AddComponent<SimpleTimer>(); }
    Ref<Timer> CreateTimer() { return timersRoot->AddComponent<Timer>(); }
    Ref<HeavyTimer> CreateHeavyTimer() { return heavyTimersRoot->AddComponent<HeavyTimer>(); }

    /// Empty before Init.
    Ref<SimpleTimer> GlobalSimpleTimer;
    Ref<Timer> GlobalTimer;
    Ref<HeavyTimer> GlobalHeavyTimer;

private:
    Ref<SceneObject> CreateRoot(const char* name);

    Weak<SceneObject> simpleTimersRoot;
    Weak<SceneObject> timersRoot;
    Weak<SceneObject> heavyTimersRoot;
};

}  // namespace Astrolith
