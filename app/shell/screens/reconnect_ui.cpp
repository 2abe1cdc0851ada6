/*
 * Shows the state of the connection over the game and offers a retry and, after a while, help.
 * Connection and login messages reach the controller, which opens or closes the view, subject to
 * openStatus. The open view does not wait for messages: Update polls WSNetMgr for the state and
 * runs the countdown. The controller also takes down the wait screen, which OnRetry puts up, when
 * a connection fails or this screen closes.
 */
#include "app/shell/screens/reconnect_ui.h"

#include <cmath>

#include "app/channel/channel.h"
#include "app/channel/channel_mgr.h"
#include "app/shell/login/login_ctrl.h"
#include "framework/core/time/timer_util.h"
#include "framework/ui/ui_mgr.h"
#include "platform/engine/time.h"

namespace ProjectApp {
namespace {

/// How long a login may take before the view opens, and a state may last before help is offered.
constexpr float kPatienceSeconds = 5;

/// The update screen is up then, and must not be covered.
bool IsAboutAnUpdate(WSNetState state) {
    return state == WSNetState::NeedUpdate || state == WSNetState::MustUpdate;
}

// The loading screen stands for the time before the game, so the game counts as shown once UIMgr
// no longer knows a LoadingUI.
bool IsGameShown() {
    return !UIMgr::Instance()->IsExistUI("LoadingUI");
}

}  // namespace

// The view asks for ticks because its status text and countdown are both driven from Update.
void ReconnectUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_retry",
            .layerType = UILayerType::System,
            .isTickUpdate = true,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void ReconnectUI::OnOpenBefore(const Arg&) {
    ui->com_btnStatus->btn_retry->onClick.Add(ctrl, &ReconnectUICtrl::OnRetry);
    ui->com_btnStatus->btn_help->onClick.Add(ctrl, &ReconnectUICtrl::OnHelp);
}

void ReconnectUI::Update() {
    SetReconnectStatus(WSNetMgr::Instance()->state);
    // The time stops at 0 and is rounded up for display: 2.3 seconds left reads as 3, and 0
    // appears only when the wait is over.
    time = std::max(0.0f, time - Time::Delta());
    ui->text_time->SetText(Format("Please wait {0}s...", std::ceil(time)));
}

void ReconnectUI::OnClose() {
    // A timer left running would fire after the close and report a network_error for a view that
    // is gone.
    TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &ReconnectUI::DelayCallback});
    wSNetState = WSNetState::None;
}

// Runs on every tick but acts only on a change. As wSNetState starts at None, the first tick with
// any other state writes the text and starts the help timer.
void ReconnectUI::SetReconnectStatus(WSNetState state) {
    if (state == wSNetState) return;
    // Returns before the state is stored, so an update state never reaches the status text or the
    // help timer.
    if (IsAboutAnUpdate(state)) return CtrlCloseUI();
    wSNetState = state;
    TimerUtil::GlobalSimpleTimer()->AddTimer(kPatienceSeconds, {this, &ReconnectUI::DelayCallback});
    ui->text_status->SetText(Format("Status :{0}", NameOf(state)));
}

// Reached when the patience time has run out: shows the help page and reports the state together
// with whether the game was visible, as two values separated by a comma.
void ReconnectUI::DelayCallback() {
    ui->com_btnStatus->cont_status->SetSelectedIndex(UI::CS603_gameWindows::com_btnStatus::Status_help);
    ChannelMgr::Instance()->SendStatisticEventWithParam("network_error",
                                                        Format("{0},{1}", NameOf(wSNetState), IsGameShown()));
}

// A new wait replaces what is left of an earlier one; the two are not added up.
void ReconnectUI::ShowWait(int seconds) {
    ui->text_time->SetAlpha(1);
    time = static_cast<float>(seconds);
}

// Only hides the text. Update goes on counting and writing it unseen, so ShowWait has to set both
// the alpha and the time.
void ReconnectUI::CloseWait() {
    ui->text_time->SetAlpha(0);
}

// The label already begins with "Status :", so that prefix appears inside the finished message as
// well.
std::string ReconnectUI::GetErrStatus() const {
    return Format("Error: Network error: {0}, GameSence Shown: {1}", ui->text_status->Text(), IsGameShown());
}

void ReconnectUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::OpenReconnectFunc, &ReconnectUICtrl::SetReconnectFuncOpen);
    Listen(uiCtrlDispatcher, UICtrlMsg::CloseReconnectFunc, &ReconnectUICtrl::SetReconnectFuncClose);
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, &ReconnectUICtrl::CloseUI);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, &ReconnectUICtrl::CloseUI);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelay, &ReconnectUICtrl::ShowWaitTextUI);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginWaitDelayEnd, &ReconnectUICtrl::CloseWaitTextUI);
    // A connection attempt gets time to log in before the view opens, while the failures below
    // open it at once.
    Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_ConnectStart, &ReconnectUICtrl::DelayOpen);
    for (const AppMsg failure :
         {AppMsg::WebSocketServer_ConnectNoNetwork, AppMsg::WebSocketServer_ConnectFailed,
          AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
          AppMsg::WebSocketServer_HeatBeatOverTime}) {
        Listen(AppDispatcher::Instance(), failure, &ReconnectUICtrl::ReconnectStatusChange);
    }
}

void ReconnectUICtrl::OpenUI(const Arg& args) {
    if (openStatus) ViewCtrl::OpenUI(args);
}

// The guard also protects the wait screen: a login that succeeds while this view is closed sends
// no GameLoadingUI_Close from here.
void ReconnectUICtrl::CloseUI(const Arg& args) {
    if (!IsOpen()) return;
    ViewCtrl::CloseUI(args);
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
}

// The wait screen goes first and in any case, even if openStatus then keeps this view from
// opening.
void ReconnectUICtrl::ReconnectStatusChange() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Close);
    OpenUI();
}

void ReconnectUICtrl::DelayOpen() {
    TimerUtil::GlobalSimpleTimer()->AddTimer(kPatienceSeconds,
                                             {this, &ReconnectUICtrl::SetReconnectFuncOpen});
}

// Serves both the OpenReconnectFunc message and the timer of DelayOpen, so a connection attempt
// also lifts an earlier CloseReconnectFunc once its delay has passed.
void ReconnectUICtrl::SetReconnectFuncOpen() {
    const Ref<WSNetMgr> net = WSNetMgr::Instance();
    // After a login there is nothing to cover, and on a live connection that asks for an update
    // the update screen has priority. In both cases openStatus keeps its value.
    if (net->state == WSNetState::LoginSuccess || (net->IsConnected && IsAboutAnUpdate(net->state))) return;
    openStatus = true;
    OpenUI();
}

// Opening comes first because OnOpen hides the countdown. OpenUI may refuse, hence the second
// check before ui is used. A message without an int gives a wait of 0 seconds.
void ReconnectUICtrl::ShowWaitTextUI(const Arg& seconds) {
    OpenUI();
    if (IsOpen()) ui->ShowWait(seconds.As<int>().value_or(0));
}

// Opens the view too if it was closed, so the end of a wait leaves the connection status on
// screen.
void ReconnectUICtrl::CloseWaitTextUI() {
    OpenUI();
    if (IsOpen()) ui->CloseWait();
}

void ReconnectUICtrl::OnRetry() {
    // A tap on the closing view would drop the connection that has just logged in.
    if (!IsOpen()) return;
    LoginCtrl::Instance()->ConnectLogin();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::GameLoadingUI_Open);
}

void ReconnectUICtrl::OnHelp() {
    if (IsOpen()) Channel::Current()->feedback(ui->GetErrStatus());
}

}  // namespace ProjectApp
