#include "app/shell/scenes/main_scene.h"

#include "app/channel/channel.h"
#include "app/channel/channel_mgr.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/login/login_ctrl.h"
#include "app/shell/messages.h"
#include "app/shell/project_application.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/content/update/version_update_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/timer_util.h"

namespace ProjectApp {
namespace {

using ProgressState = MainScene::ProgressState;

constexpr float kSplashSeconds = 0.5f;
/// Lets the bar reach its end before the game shows.
constexpr float kFullBarSeconds = 0.5f;

void SetState(const char* name, ProgressState state) {
    App::SetLoadingUI(name, static_cast<int>(state));
}

bool IsNewInstall() {
    return ProjectApplication::Instance()->isNewInstall;
}

const char* LoadingTimeEvent() {
    return IsNewInstall() ? "new_user_loading_time" : "loading_time";
}

}  // namespace

void MainScene::OnEnter() {
    const Ref<AppDispatcher> app = AppDispatcher::Instance();
    const Ref<CtrlDispatcher> ctrl = CtrlDispatcher::Instance();
    Listen(app, AppMsg::System_AssetsInitComplete, &MainScene::OnAssetsInitComplete);
    Listen(app, AppMsg::System_PermanentAssetsInitComplete, &MainScene::OnPermanentAssetsInitComplete);
    Listen(ctrl, CtrlMsg::Login_Succeed, &MainScene::OnLoginSucceed);
    Listen(ctrl, CtrlMsg::Preferences_Inited, &MainScene::OnPreferencesInited);
    Listen(ctrl, CtrlMsg::Info_Inited, &MainScene::OnInfoInited);
    Listen(app, AppMsg::System_ConfigInitComplete, &MainScene::OnConfigInitComplete);
    Listen(app, AppMsg::UI_LoadingUIProgressComplete, &MainScene::OnLoadingComplete);
    SetState("VersionUpdate", ProgressState::VersionUpdate);
}

void MainScene::OnSwitchSceneComplete(const Arg&) {
    TimerUtil::GlobalSimpleTimer()->AddTimer(kSplashSeconds, [] { Channel::Current()->hideSplashPage(); });
    StartUpAppProcess();
    ChannelMgr::Instance()->StartStatisticTimeEvent(LoadingTimeEvent());
    ChannelMgr::Instance()->SendStatisticEvent("init_loading_page");
}

void MainScene::StartUpAppProcess() {
    LogUtil::Log("[MainScene]Start Up App Process");
    if (AppConst::Get().IsDevelopMode) {
        InitAssets();
    } else {
        VersionUpdateMgr::Instance()->StartUpProcess({this, &MainScene::InitAssets});
    }
}

void MainScene::InitAssets() {
    LogUtil::Log("[MainScene]Init Assets");
    SetState("AssetsInit", ProgressState::AssetsInit);
    ResMgr::Instance()->InitAssets();
}

void MainScene::OnAssetsInitComplete() {
    SetState("PermanentAssetsInit", ProgressState::PermanentAssetsInit);
    ResMgr::Instance()->InitPermanentAssets();
}

void MainScene::OnPermanentAssetsInitComplete() {
    SetState("ConnectLogin", ProgressState::ConnectLogin);
    LoginCtrl::Instance()->ConnectLogin();
}

void MainScene::OnLoginSucceed() {
    SetState("PreferencesInit", ProgressState::PreferencesInit);
    PreferencesMgr::Instance()->InitPreferences();
}

void MainScene::OnPreferencesInited() {
    SetState("InfoInit", ProgressState::InfoInit);
    InfoCtrl::Instance()->SendInfoInitResp();
}

void MainScene::OnInfoInited() {
    SetState("ConfigInit", ProgressState::ConfigInit);
    ConfigMgr::Instance()->ParseAllConfig();
}

void MainScene::OnConfigInitComplete() {
    SetState("PreloadStart", ProgressState::PreloadStart);
    PreLoad({}, {this, &MainScene::OnPreLoadComplete});
}

void MainScene::OnPreLoadComplete() {
    SetState("ShowScene", ProgressState::ShowScene);
    App::SetLoadingUIProgressComplete(true);
}

void MainScene::OnLoadingComplete() {
    TimerUtil::GlobalSimpleTimer()->AddTimer(kFullBarSeconds, {this, &MainScene::StartGame});
}

void MainScene::StartGame() {
    AudioMgr::Instance()->InitDefaultButtonSound(AudioConst::UIButtonDefault);
    AudioMgr::Instance()->PlayBGM(AudioConst::BGMMainScene);
    ShowScene();
    HideLoadingUI(false);
    ChannelMgr::Instance()->EndStatisticTimeEvent(LoadingTimeEvent());
    ChannelMgr::Instance()->SendStatisticEvent(IsNewInstall() ? "new_user_init_main_page" : "init_main_page");
}

void MainScene::ShowScene() {
    LogUtil::Log("[MainScene]ShowScene");
    InfoCtrl::Instance()->SendFirebaseTokenToServer();
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_StartBefore);
    AppGlobal::Get().IsGameStart = true;
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
}

}  // namespace ProjectApp
