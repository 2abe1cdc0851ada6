#include "app/shell/screens/game_loading_ui.h"

#include "framework/core/time/timer_util.h"

namespace ProjectApp {
namespace {
constexpr float kUnseenSeconds = 0.5f;
constexpr float kSpinnerSeconds = 5;
}  // namespace

void GameLoadingUI::SetUIInfo(UIInfo& info) {
    info = {
        .packageName = "CS603_gameWindows", .assetName = "com_gameLoading", .layerType = UILayerType::System};
}

void GameLoadingUI::OnOpenBefore(const Arg&) {
    ui->img_loading->SetVisible(false);
}

void GameLoadingUI::OnOpen(const Arg&) {
    TimerUtil::GamePlaySimpleTimer()->AddTimer(kUnseenSeconds, {this, &GameLoadingUI::ShowLoadingEvent});
}

void GameLoadingUI::OnClose() {
    TimerUtil::GamePlaySimpleTimer()->RemoveTimer({this, &GameLoadingUI::ShowLoadingEvent});
    TimerUtil::GamePlaySimpleTimer()->RemoveTimer({this, &GameLoadingUI::OnCloseEvent});
}

void GameLoadingUI::ShowLoadingEvent() {
    ui->img_loading->SetVisible(true);
    ui->tra_loading->Play();
    TimerUtil::GamePlaySimpleTimer()->AddTimer(kSpinnerSeconds, {this, &GameLoadingUI::OnCloseEvent});
}

void GameLoadingUICtrl::AddListener() {
    Listen(AppDispatcher::Instance(), AppMsg::UI_DisplayWaitTimeUI, &GameLoadingUICtrl::OpenUI);
    Listen(AppDispatcher::Instance(), AppMsg::UI_HideWaitUI, &GameLoadingUICtrl::CloseUI);
}

}  // namespace ProjectApp
