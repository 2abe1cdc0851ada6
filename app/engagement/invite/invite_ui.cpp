/*
 * Shows the invitation popup and answers its buttons. The view reads code, link and rewards from
 * InvitedWakeUpGlobal, and the controller copies, shares or opens a related popup. SetInviteInfo
 * is the full repaint, run on opening and again on Info_Updated while the popup is open. Neither
 * class keeps figures of its own, so each repaint or tap reads them afresh.
 */
#include "app/engagement/invite/invite_ui.h"

#include "app/channel/channel.h"
#include "app/channel/channel_mgr.h"
#include "app/engagement/invite/invited_wake_up_global.h"
#include "app/shell/common/common_global.h"

namespace ProjectApp {

void InviteUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C501_invite",
            .assetName = "com_invite",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void InviteUI::OnOpenBefore(const Arg&) {
    ui->btn_wakeUp->onClick.Add(ctrl, &InviteUICtrl::OnWakeUpClick);
    ui->btn_invitationCode->onClick.Add(ctrl, &InviteUICtrl::OnCopyCode);
    ui->btn_invitationLink->onClick.Add(ctrl, &InviteUICtrl::OnCopyLink);
    ui->btn_beinvited->onClick.Add(ctrl, &InviteUICtrl::OnBeInvitedClick);
    ui->btn_shareInvited->onClick.Add(ctrl, &InviteUICtrl::OnInviteShareClick);
    ui->btn_close->onClick.Add(ctrl, &InviteUICtrl::CloseUI);
}

void InviteUI::SetInviteInfo() {
    const Ref<InvitedWakeUpGlobal> invites = InvitedWakeUpGlobal::Instance();
    // Both controllers get the same page, and the reward texts choose cash or diamonds by the same
    // switch, so the layout and the figures agree.
    const int giftPage = CommonGlobal::Instance()->GiftSwitchInt();
    ui->com_invitedStatus->text_diamondsNumber->SetText(invites->InvitedObtainString());
    ui->com_invitedStatus->cont_invitedStatus->SetSelectedIndex(giftPage);
    ui->cont_invitedStatus->SetSelectedIndex(giftPage);
    ui->btn_invitationCode->text_invitationCode->SetText(invites->InvitedCode());
    ui->btn_invitationLink->text_invitationLink->SetText(invites->InvitedLink());
    // Once a referral code has been accepted for this player, the way to enter one is disabled.
    ui->btn_beinvited->SetEnabled(!invites->Invited());
    ui->btn_beinvited->SetTitle(Format("BE  INVITED + {0}", invites->BeInviteReward()));
    SetInviteObtainInfo();
}

void InviteUI::SetInviteObtainInfo() {
    const Ref<InvitedWakeUpGlobal> invites = InvitedWakeUpGlobal::Instance();
    ui->text_friendNumber->SetText(ToText(invites->Summary()));
    ui->text_invatationRewards->SetText(invites->InviteTotalObtainString());
}

void InviteUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, &InviteUICtrl::OnUpdataInfo);
}

void InviteUICtrl::OnUpdataInfo() {
    // An update that arrives while the popup is closed can be skipped, because OnOpen paints the
    // current values anyway.
    if (IsOpen()) ui->SetInviteInfo();
}

void InviteUICtrl::OnCopyCode() {
    Channel::Current()->copy(InvitedWakeUpGlobal::Instance()->InvitedCode(), "copy code succeed!");
    ChannelMgr::Instance()->SendStatisticEvent("invite_ui_invitecode_copy_btn_click");
}

void InviteUICtrl::OnCopyLink() {
    Channel::Current()->copy(InvitedWakeUpGlobal::Instance()->InvitedLink(), "copy link succeed!");
    ChannelMgr::Instance()->SendStatisticEvent("invite_ui_invite_link_copy_btn_click");
}

void InviteUICtrl::OnInviteShareClick() {
    // Shares the bare code, not the link that OnCopyLink hands out.
    ChannelMgr::Instance()->Share(InvitedWakeUpGlobal::Instance()->InvitedCode(), true);
    ChannelMgr::Instance()->SendStatisticEvent("invite_ui_distribution_btn_get_click");
}

// Leaves this popup open, unlike OnWakeUpClick, so it can show the disabled button after the next
// Info_Updated.
void InviteUICtrl::OnBeInvitedClick() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenReferralCodeUI);
}

void InviteUICtrl::OnWakeUpClick() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpUI);
    CloseUI();
}

}  // namespace ProjectApp
