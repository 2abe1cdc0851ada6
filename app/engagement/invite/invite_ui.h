#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/C501_invite/bindings.h"

namespace ProjectApp {

class InviteUICtrl;

/// The player's own code and link, what a friend is worth, and what the friends have earned so far.
class InviteUI : public View<UI::C501_invite::com_invite, InviteUICtrl> {
public:
    using View::View;

    void SetInviteInfo();
    void SetInviteObtainInfo();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override { SetInviteInfo(); }
};

class InviteUICtrl : public ViewCtrl<InviteUI, UICtrlMsg::C_OpenInviteUI, UICtrlMsg::C_CloseInviteUI> {
public:
    void OnCopyCode();
    void OnCopyLink();
    void OnInviteShareClick();
    void OnBeInvitedClick();
    void OnWakeUpClick();

private:
    void AddListener() override;
    void OnUpdataInfo();
};

}  // namespace ProjectApp
