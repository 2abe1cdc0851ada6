/*
 * Takes the registered managers through start-up and shut-down one phase at a time, so a StartUp
 * can rely on the Init of the managers listed after it as well.
 */
#include "framework/core/managers/global_mgr.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/core/scene/engine_util.h"

namespace Astrolith {

void GlobalMgr::AddMgr(const Ref<IMgr>& mgr) {
    // A second entry would run every phase twice on the same manager.
    if (std::ranges::count(allMgr, mgr) == 0) allMgr.push_back(mgr);
}

void GlobalMgr::StartUp() {
    LogUtil::Log("[GlobalMgr]StartUp Start");
    RunPhase(&IMgr::Init);
    RunPhase(&IMgr::StartUp);
    LogUtil::Log("[GlobalMgr]StartUp End");
}

void GlobalMgr::DisposeAllMgr() {
    RunPhase(&IMgr::DisposeBefore);
    RunPhase(&IMgr::Dispose);
    EngineUtil::Destroy(AppObjConst::Get().ManagerGo.Lock());
    allMgr.clear();
}

void GlobalMgr::Dispose() {
    // The base holds the object until the end of the frame, so allMgr is still valid afterwards.
    Singleton::Dispose();
    allMgr.clear();
}

void GlobalMgr::RunPhase(void (IMgr::*phase)()) {
    // Walks a copy, so a phase may call AddMgr without upsetting the loop. A manager added during
    // Init misses that phase but takes part in StartUp.
    for (const Ref<IMgr>& mgr : std::vector(allMgr)) (*mgr.*phase)();
}

}  // namespace Astrolith
