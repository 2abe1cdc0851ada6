/*
 * Hangs one child object for each kind of timer under the manager and puts a global timer on each.
 */
#include "framework/core/time/timer_mgr.h"

namespace Astrolith {

void TimerMgr::InitGlobalTimers() {
    simpleTimersRoot = CreateRoot("SimpleTimers");
    timersRoot = CreateRoot("Timers");
    heavyTimersRoot = CreateRoot("HeavyTimers");

    // The roots must exist by now, since the Create methods add to them.
    GlobalSimpleTimer = CreateSimpleTimer();
    GlobalTimer = CreateTimer();
    GlobalHeavyTimer = CreateHeavyTimer();
}

Ref<SceneObject> TimerMgr::CreateRoot(const char* name) {
    Ref<SceneObject> root = SceneObject::Create(name);
    root->SetParent(Owner());
    return root;
}

}  // namespace Astrolith
