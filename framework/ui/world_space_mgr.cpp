/*
 * Creates a persistent root for world objects, shares it through AppObjConst, puts objects below
 * it on request and destroys it along with the manager.
 */
#include "framework/ui/world_space_mgr.h"

#include "framework/core/scene/engine_util.h"
#include "framework/ui/world/world_components.h"

namespace Astrolith {

void WorldSpaceMgr::Init() {
    BaseMonoMgr::Init();
    RegisterWorldComponents();
    root_ = EngineUtil::CreatePersistent(AppObjConst::WorldSpaceGoName);
    AppObjConst::Get().WorldSpaceGo = root_;
}

void WorldSpaceMgr::In(const Ref<SceneObject>& object) {
    object->SetParent(root_.Lock());
}

void WorldSpaceMgr::SetWorldMaskActive(bool value) {
    // The mask is optional; without one the call does nothing.
    if (worldMask) worldMask->SetActive(value);
}

void WorldSpaceMgr::OnDestroyed() {
    BaseMonoMgr::OnDestroyed();
    EngineUtil::Destroy(root_.Lock());
}

}  // namespace Astrolith
