/*
 * Shows an offer or a demand to update and carries out the answer. Each show message stores its
 * request in uIData and selects the matching page. Confirming passes the update to the channel and
 * quits, while closing runs the request's cancelFunc.
 */
#include "app/shell/screens/updata_ui.h"

#include "app/channel/channel.h"
#include "app/protocol/session_messages.h"
#include "framework/net/serialize_util.h"
#include "platform/engine/engine.h"

namespace ProjectApp {

using UI::CS603_gameWindows::com_buttomStatus;

void UpdataUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_gameUpdate",
            .layerType = UILayerType::System,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void UpdataUI::OnOpenBefore(const Arg&) {
    ui->com_buttomStatus->btn_update->onClick.Add(ctrl, &UpdataUICtrl::OnGameUpdata);
    // Cancel goes through the controller's CloseUI, so it declines the request as well as hiding
    // the view.
    ui->com_buttomStatus->btn_cancel->onClick.Add(ctrl, &UpdataUICtrl::CloseUI);
}

// An opening without a page index, such as a bare C_OpenUpdataUI, falls back to the offer.
void UpdataUI::OnOpen(const Arg& page) {
    ui->com_buttomStatus->cont_showStatus->SetSelectedIndex(
        page.As<int>().value_or(com_buttomStatus::Showstatus_showNeed));
}

void UpdataUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowNeed, &UpdataUICtrl::OnShowNeed);
    Listen(uiCtrlDispatcher, UICtrlMsg::UpdateUI_ShowMust, &UpdataUICtrl::OnShowMust);
}

void UpdataUICtrl::OnShowNeed(const Arg& args) {
    uIData = args.AsRef<UpdateUIData>();
    ShowPage(com_buttomStatus::Showstatus_showNeed);
}

// This message carries a bare Update, wrapped here so that OnGameUpdata can read both kinds of
// request from uIData.
void UpdataUICtrl::OnShowMust(const Arg& args) {
    uIData = Make<UpdateUIData>(args.AsRef<Update>());
    ShowPage(com_buttomStatus::Showstatus_showMust);
}

void UpdataUICtrl::ShowPage(int page) {
    // A reconnection can turn an open offer into a demand, which must lose its cancel button.
    if (IsOpen()) ui->ui->com_buttomStatus->cont_showStatus->SetSelectedIndex(page);
    // Does nothing if the view is already open; otherwise the page travels as the argument of
    // OnOpen.
    OpenUI(page);
}

void UpdataUICtrl::CloseUI(const Arg& args) {
    if (!IsOpen()) return;
    // uIData is emptied before the callback runs, so one request is declined at most once, even if
    // the callback closes the screen again.
    if (const Ref<UpdateUIData> request = std::exchange(uIData, nullptr)) request->cancelFunc();
    ViewCtrl::CloseUI(args);
}

void UpdataUICtrl::OnGameUpdata() {
    // There is no request if the screen was opened without a show message.
    if (!uIData) return;
    Channel::Current()->updateApp(SerializeUtil::ToJson(uIData->update));
    Engine::Get().RequestQuit();
}

}  // namespace ProjectApp
