#pragma once

#include <string>

#include "app/shell/view.h"
#include "app/ui_bindings/CS603_gameWindows/bindings.h"
#include "framework/net/ws_net_mgr.h"

namespace ProjectApp {

class ReconnectUICtrl;

/// Covers the game while it is not logged in, and shows how the connection stands.
class ReconnectUI : public View<UI::CS603_gameWindows::com_retry, ReconnectUICtrl> {
public:
    using View::View;

    /// The countdown of a wait that the server has imposed.
    void ShowWait(int seconds);
    void CloseWait();
    /// The text for the help mail.
    std::string GetErrStatus() const;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override { CloseWait(); }
    void Update() override;
    void OnClose() override;

    void SetReconnectStatus(WSNetState state);
    void DelayCallback();

    WSNetState wSNetState = WSNetState::None;
    /// Seconds left of the imposed wait.
    float time = 0;
};

class ReconnectUICtrl
    : public ViewCtrl<ReconnectUI, UICtrlMsg::C_OpenReconnectUI, UICtrlMsg::C_CloseReconnectUI> {
public:
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& args = {}) override;

    void OnRetry();
    void OnHelp();

private:
    void AddListener() override;

    void ReconnectStatusChange();
    void DelayOpen();
    void SetReconnectFuncOpen();
    void SetReconnectFuncClose() { openStatus = false; }
    void ShowWaitTextUI(const Arg& seconds);
    void CloseWaitTextUI();

    /// While false the view never opens.
    bool openStatus = true;
};

}  // namespace ProjectApp
