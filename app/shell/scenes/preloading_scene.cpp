#include "app/shell/scenes/preloading_scene.h"

#include "framework/content/resources/load_pipeline_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"

namespace ProjectApp {

Ref<AssetLoader> PreloadingScene::GetLoader() {
    if (!Loader) Loader = Make<AssetLoader>();
    return Loader;
}

void PreloadingScene::Dispose() {
    if (Loader) std::exchange(Loader, nullptr)->Dispose();
}

void PreloadingScene::OnLeave() {
    StopListening();
    LoadPipelineMgr::Instance()->UnloadPreLoad(PreLoadId());
}

void PreloadingScene::PreLoad(Action<int, int> onProgress, Action<> onComplete) {
    LoadPipelineMgr::Instance()->PreLoad(PreLoadId(), GetLoader(), preLoadAssetDict, std::move(onProgress),
                                         std::move(onComplete));
}

void PlainScene::OnEnter() {
    Listen(AppDispatcher::Instance(), AppMsg::UI_LoadingUIProgressComplete, &PlainScene::OnLoadingComplete);
    App::SetLoadingUI(loadingText_, 0);
}

void PlainScene::OnSwitchSceneComplete(const Arg&) {
    PreLoad(&OnPreLoadCB, &OnPreLoadComplete);
}

void PlainScene::OnPreLoadCB(int current, int total) {
    App::SetLoadingUIProgress(TruncateToInt(static_cast<float>(current) / static_cast<float>(total) * 100));
}

void PlainScene::OnPreLoadComplete() {
    App::SetLoadingUIProgressComplete(false);
}

void PlainScene::OnLoadingComplete() {
    ShowScene();
    HideLoadingUI(false);
}

void PlainScene::ShowScene() const {
    LogUtil::Log(shownLine_);
}

void GamePlayScene::OnLeave() {
    PlainScene::OnLeave();
    preLoadAssetDict.Clear();
}

}  // namespace ProjectApp
