#pragma once

#include "framework/content/scenes/base_scene.h"
#include "framework/core/managers/mono_mgr.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

/// The registered scenes and the current one.
class SceneMgr : public BaseMgr<SceneMgr> {
public:
    static constexpr int DefaultMainSceneIdx = 0;

    void Dispose() override;

    /// An index that is taken keeps its first scene.
    void AddScene(const Ref<BaseScene>& scene);
    std::size_t SceneCount() const { return sceneDict.size(); }
    /// Enters the main scene at launch.
    void InitialMain(const Arg& param = {});
    /// Leaves the current scene, closes the views that ask for it and frees what is no longer used.
    void SwitchScene(int sceneIdx, const Arg& param = {});

    /// Before the first scene these give empty, -1 and false.
    Ref<BaseScene> GetCurrScene() const { return m_currScene; }
    int GetCurrSceneIdx() const { return m_currScene ? m_currScene->SceneIdx() : -1; }
    bool IsInThisScene(int sceneIdx) const { return m_currScene && GetCurrSceneIdx() == sceneIdx; }
    Ref<AssetLoader> GetCurrLoader() const { return m_currScene ? m_currScene->GetLoader() : nullptr; }

private:
    Ref<BaseScene> GetScene(int sceneIdx) const;
    bool SetScene(const Ref<BaseScene>& scene);

    OrderedMap<int, Ref<BaseScene>> sceneDict;
    Ref<BaseScene> m_currScene;
};

/// Runs the timed part of a switch. A switch that has begun is never cancelled.
class SceneSwitchMgr : public BaseMonoMgr<SceneSwitchMgr> {
public:
    using LoadCallBack = Action<const Arg&>;

    void SwitchInitialScene(LoadCallBack loadHandler, const Arg& param);
    void SwitchScene(LoadCallBack loadHandler, const Arg& param);
};

}  // namespace Astrolith
