/*
 * Keeps the scenes by index and moves from one to the next. `SetScene` changes the current scene
 * at once; a routine then waits, frees assets after a switch, and tells the new scene that it may
 * start.
 */
#include "framework/content/scenes/scene_mgr.h"

#include "framework/content/resources/res_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/ui/ui_mgr.h"

namespace Astrolith {
namespace {

Routine CompleteInitialScene(SceneSwitchMgr::LoadCallBack loadHandler, Arg param) {
    co_await Wait::Seconds(0.1f);
    loadHandler(param);
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references would dangle after the first wait.
Routine CompleteSwitch(SceneSwitchMgr::LoadCallBack loadHandler, Arg param) {
    co_await Wait::Seconds(0.5f);
    // Must come before the collection: an asset that the cache still holds would not be freed.
    ResMgr::Instance()->ClearDynamicCache();
    co_await ResMgr::Instance()->GCAssets(true);
    loadHandler(param);
}

}  // namespace

// The current scene is disposed of with the others, without a `Leave`.
void SceneMgr::Dispose() {
    BaseMgr::Dispose();
    for (const Ref<BaseScene>& scene : sceneDict.Values()) scene->Dispose();
    sceneDict.Clear();
    m_currScene = nullptr;
}

void SceneMgr::AddScene(const Ref<BaseScene>& scene) {
    if (!sceneDict.Contains(scene->SceneIdx())) sceneDict.Set(scene->SceneIdx(), scene);
}

void SceneMgr::InitialMain(const Arg& param) {
    // With no scene registered this ends silently; with scenes but none at the main index, errors
    // are logged.
    if (sceneDict.empty()) return;
    LogUtil::LogFormat("[SceneMgr]Start To Init Main Scene {0} Idx", DefaultMainSceneIdx);
    const Ref<BaseScene> scene = GetScene(DefaultMainSceneIdx);
    if (!SetScene(scene)) return;
    SceneSwitchMgr::Instance()->SwitchInitialScene({scene, &BaseScene::SwitchSceneComplete}, param);
}

void SceneMgr::SwitchScene(int sceneIdx, const Arg& param) {
    LogUtil::LogFormat("[SceneMgr]Switch Scene To {0} Idx", sceneIdx);
    const Ref<BaseScene> scene = GetScene(sceneIdx);
    if (!SetScene(scene)) return;
    UIMgr::Instance()->SwitchSceneCloseAllUI();
    // The callback is bound to this scene, not to whichever is current when the routine ends.
    SceneSwitchMgr::Instance()->SwitchScene({scene, &BaseScene::SwitchSceneComplete}, param);
}

Ref<BaseScene> SceneMgr::GetScene(int sceneIdx) const {
    const Ref<BaseScene> scene = sceneDict.GetOr(sceneIdx);
    if (!scene) LogUtil::LogError("[SceneMgr]No Have This Scene: " + ToText(sceneIdx));
    return scene;
}

bool SceneMgr::SetScene(const Ref<BaseScene>& scene) {
    if (!scene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Scene Is Null");
        return false;
    }
    if (scene == m_currScene) {
        LogUtil::LogError("[SceneMgr]Set Scene Failed: Switch Repetitive Scene");
        return false;
    }
    // The old scene leaves while it is still current, and the new one is current before it enters,
    // so `OnEnter` already finds itself through `GetCurrScene`.
    if (m_currScene) m_currScene->Leave();
    m_currScene = scene;
    scene->Enter();
    return true;
}

void SceneSwitchMgr::SwitchInitialScene(LoadCallBack loadHandler, const Arg& param) {
    StartRoutine(CompleteInitialScene(std::move(loadHandler), param));
}

void SceneSwitchMgr::SwitchScene(LoadCallBack loadHandler, const Arg& param) {
    StartRoutine(CompleteSwitch(std::move(loadHandler), param));
}

}  // namespace Astrolith
