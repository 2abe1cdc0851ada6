#pragma once

#include "framework/prelude.h"

namespace Astrolith {

class AssetLoader;

/// One stretch of the client's life, with its own loader and preload. Nothing of the engine's scene changes
/// with it.
class BaseScene : public Object {
public:
    /// The key under which `SceneMgr` keeps it.
    virtual int SceneIdx() const = 0;
    virtual int PreLoadId() const = 0;
    virtual Ref<AssetLoader> GetLoader() = 0;
    virtual void Dispose() {}

    /// Asks for the loading screen, then runs `OnEnter`.
    void Enter();
    void Leave() { OnLeave(); }
    void SwitchSceneComplete(const Arg& param) { OnSwitchSceneComplete(param); }
    /// With `isDelay`, half a second later.
    void HideLoadingUI(bool isDelay = false);

protected:
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    /// The switch is over and the scene may start; `param` is the one given to the switch.
    virtual void OnSwitchSceneComplete(const Arg& /*param*/) {}
};

}  // namespace Astrolith
