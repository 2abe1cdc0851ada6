#pragma once

#include "app/prelude.h"
#include "framework/content/resources/asset_loader.h"
#include "framework/content/scenes/base_scene.h"
#include "framework/core/dispatch/subscriber.h"

namespace ProjectApp {

/// What the game's scenes share: a loader, and a preload that has the scene's index as its id.
class PreloadingScene : public BaseScene, public Subscriber {
public:
    explicit PreloadingScene(int index) : index_(index) {}

    int SceneIdx() const override { return index_; }
    int PreLoadId() const override { return index_; }
    Ref<AssetLoader> GetLoader() override;
    void Dispose() override;

    AssetList preLoadAssetDict;

protected:
    /// Removes the scene's listeners and unloads its preload.
    void OnLeave() override;
    void PreLoad(Action<int, int> onProgress, Action<> onComplete);

private:
    int index_;
    Ref<AssetLoader> Loader;
};

/// A scene that is ready as soon as its preload is.
class PlainScene : public PreloadingScene {
protected:
    PlainScene(int index, const char* loadingText, const char* shownLine)
        : PreloadingScene(index), loadingText_(loadingText), shownLine_(shownLine) {}

private:
    void OnEnter() override;
    void OnSwitchSceneComplete(const Arg& param) override;
    static void OnPreLoadCB(int current, int total);
    static void OnPreLoadComplete();
    void OnLoadingComplete();
    void ShowScene() const;

    const char* loadingText_;
    const char* shownLine_;
};

/// The game runs entirely in MainScene; these two are there for whoever switches to them.
class LobbyScene : public PlainScene {
public:
    LobbyScene() : PlainScene(1, "加载大厅", "[LobbyScene]ShowScene") {}
};

class GamePlayScene : public PlainScene {
public:
    GamePlayScene() : PlainScene(2, "加载玩法", "[GamePlayScene]ShowScene") {}

private:
    void OnLeave() override;
};

}  // namespace ProjectApp
