/*
 * Runs the popup in which a player enters somebody else's referral code. The button handler in the
 * view reads the input field and hands the text to the controller, which sends it to the server. A
 * refusal shows the error text until the input changes, while a success closes the popup and opens
 * the reward view.
 */
#include "app/engagement/invite/referral_code_ui.h"

#include <cmath>

#include "app/channel/channel_mgr.h"
#include "app/engagement/invite/invited_wake_up_global.h"
#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/protocol/reward_messages.h"

namespace ProjectApp {

using UI::C501_invite::com_referralCodePop;

void ReferralCodeUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C501_invite",
            .assetName = "com_referralCodePop",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void ReferralCodeUI::OnOpenBefore(const Arg&) {
    ui->btn_inviteGo->onClick.Add(this, &ReferralCodeUI::OnInviteGoEvent);
    ui->btn_close->onClick.Add(ctrl, &ReferralCodeUICtrl::CloseUI);
    // A refusal is about the code that was sent, not the one being typed.
    ui->textp_InputCode->onChanged.Add(this,
                                       [this] { SetErrStatus(com_referralCodePop::Errtextshow_noErr); });
    ui->text_invateRewards->SetText("+ " + ToText(InvitedWakeUpGlobal::Instance()->BeInviteReward()));
}

void ReferralCodeUI::OnInviteGoEvent() {
    ctrl->OnInvitedGoEvent(ui->textp_InputCode->Text());
}

void ReferralCodeUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenReferralCode, &ReferralCodeUICtrl::OpenUI);
}

void ReferralCodeUICtrl::AddServerListener() {
    ListenServer(&ReferralCodeUICtrl::OnS2C_invited);
}

void ReferralCodeUICtrl::OnInvitedGoEvent(const std::string& code) {
    if (!IsOpen()) return;
    // An empty code is refused here with the same error text as a server refusal, and no request
    // is sent. The statistic below counts both kinds of tap.
    if (code.empty()) {
        ui->SetErrStatus(com_referralCodePop::Errtextshow_haveErr);
    } else {
        SendRequest<C2S_invited>({.code = code});
    }
    ChannelMgr::Instance()->SendStatisticEvent("invite_ui_invite_link_input_btn_click");
}

void ReferralCodeUICtrl::OnS2C_invited(const S2C_invited& reply) {
    // A reply that comes after the popup was closed changes nothing on screen, neither error nor
    // reward.
    if (!IsOpen()) return;
    if (reply.HasError()) return ui->SetErrStatus(com_referralCodePop::Errtextshow_haveErr);
    ui->SetErrStatus(com_referralCodePop::Errtextshow_noErr);
    CloseUI();
    // The amount comes from the configuration, not from the reply, and loses its fraction: 2.5 is
    // shown as 2.
    const double diamonds = std::trunc(InvitedWakeUpGlobal::Instance()->BeInviteReward());
    TopicCardGlobal::Instance()->ShowHugeWinView(RewardType::diamond, diamonds, AdsType::Null, {}, {}, {});
    ChannelMgr::Instance()->SendStatisticEvent("invite_ui_invite_link_input_success");
}

}  // namespace ProjectApp
