#pragma once

#include "app/shell/scenes/preloading_scene.h"

namespace ProjectApp {

/// The scene that the whole game runs in. It walks the loading bar through start-up, each step begun by the
/// message that ends the one before.
class MainScene : public PreloadingScene {
public:
    /// The bar's value when each step begins.
    enum class ProgressState {
        VersionUpdate = 0,
        AssetsInit = 20,
        PermanentAssetsInit = 25,
        ConnectLogin = 30,
        PreferencesInit = 60,
        InfoInit = 70,
        ConfigInit = 80,
        PreloadStart = 90,
        ShowScene = 100,
    };

    MainScene() : PreloadingScene(0) {}

private:
    void OnEnter() override;
    void OnSwitchSceneComplete(const Arg& param) override;

    void StartUpAppProcess();
    void InitAssets();
    void OnAssetsInitComplete();
    void OnPermanentAssetsInitComplete();
    void OnLoginSucceed();
    void OnPreferencesInited();
    void OnInfoInited();
    void OnConfigInitComplete();
    void OnPreLoadComplete();
    void OnLoadingComplete();
    void StartGame();
    void ShowScene();
};

}  // namespace ProjectApp
