/*
 * Feeds the loading bar from application messages and watches over the configuration request with
 * a timer. Http_RequestConfiging starts the timer, and either login success message removes it. If
 * it runs out first, the controller asks for the reconnect screen through C_OpenReconnectUI.
 */
#include "app/shell/screens/loading_ui.h"

#include "app/channel/channel.h"
#include "app/shell/common/common_global.h"
#include "framework/core/time/timer_util.h"
#include "platform/animation/tween.h"

namespace ProjectApp {
namespace {
constexpr float kSlowDownloadSeconds = 5;
}

void LoadingUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS608_loading", .assetName = "com_loading", .layerType = UILayerType::Loading};
}

// Any channel but LocalDebug gets an empty text, which clears whatever the label held.
void LoadingUI::SetSeverStatus() {
    ui->text_severStatus->SetText(Channel::Get().CurrType == ChannelType::LocalDebug ? "IsTestServer" : "");
}

void LoadingUI::SetLoadingValue(int value, float duration, Action<> callback) {
    ui->pb_loading->TweenValue(value, duration)->OnComplete(std::move(callback));
}

void LoadingUICtrl::AddListener() {
    const Ref<AppDispatcher> app = AppDispatcher::Instance();
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, &LoadingUICtrl::RemoveDownTimeEvent);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, &LoadingUICtrl::RemoveDownTimeEvent);
    Listen(app, AppMsg::UI_DisplayLoadingUI, &LoadingUICtrl::OpenUI);
    Listen(app, AppMsg::UI_SetLoadingUIProgress, &LoadingUICtrl::SetLoadingValue);
    Listen(app, AppMsg::UI_HideLoadingUI, &LoadingUICtrl::CloseUI);
    Listen(app, AppMsg::System_ConfigInitFailed, &LoadingUICtrl::SetConfigInitFailed);
    Listen(app, AppMsg::Http_RequestConfiging, &LoadingUICtrl::AddDownTimeEvent);
}

// Progress that arrives while the screen is closed is dropped, not kept for the next opening. A
// message without an int sets the bar to 0.
void LoadingUICtrl::SetLoadingValue(const Arg& args) {
    if (IsOpen()) ui->SetLoading(args.As<int>().value_or(0));
}

void LoadingUICtrl::SetConfigInitFailed() {
    CommonGlobal::Instance()->ShowTips("Update configuration error");
}

void LoadingUICtrl::AddDownTimeEvent() {
    TimerUtil::GlobalSimpleTimer()->AddTimer(kSlowDownloadSeconds, {this, &LoadingUICtrl::OpenReconnectUI});
}

// The timer is found by its object and method, so this pair must match the one in
// AddDownTimeEvent.
void LoadingUICtrl::RemoveDownTimeEvent() {
    TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &LoadingUICtrl::OpenReconnectUI});
}

// This is only a request: ReconnectUICtrl::OpenUI ignores it while its openStatus is false.
void LoadingUICtrl::OpenReconnectUI() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReconnectUI);
}

}  // namespace ProjectApp
