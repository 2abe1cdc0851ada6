/*
 * Declares the referral code popup, whose view gathers the text and shows the error state while
 * its controller talks to the server.
 */
#pragma once

#include <string>

#include "app/shell/view.h"
#include "app/ui_bindings/C501_invite/bindings.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_invited;
}

class ReferralCodeUICtrl;

/// Takes another player's code, which pays diamonds once.
class ReferralCodeUI : public View<UI::C501_invite::com_referralCodePop, ReferralCodeUICtrl> {
public:
    using View::View;

    // The index is a page of cont_ErrTextShow, so pass one of the Errtextshow constants of
    // com_referralCodePop.
    void SetErrStatus(int index) { ui->cont_ErrTextShow->SetSelectedIndex(index); }

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;

    void OnInviteGoEvent();
};

class ReferralCodeUICtrl
    : public ViewCtrl<ReferralCodeUI, UICtrlMsg::C_OpenReferralCodeUI, UICtrlMsg::C_CloseReferralCodeUI> {
public:
    void OnInvitedGoEvent(const std::string& code);

private:
    void AddListener() override;
    void AddServerListener() override;
    void OnS2C_invited(const S2C_invited& reply);
};

}  // namespace ProjectApp
