/*
 * Shows the player's invited friends with their earnings, and lets a watched video wake them and
 * collect what is pending. The totals come from `InvitedWakeUpGlobal` and the rows from the shared
 * account info, so nothing here keeps a copy of either. Two separate messages refresh the two
 * halves while the view is open. A successful video sends both requests, and the reply to the
 * second one opens the reward view.
 */
#include "app/engagement/wake_up/wake_up_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/engagement/invite/invited_wake_up_global.h"
#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/protocol/reward_messages.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"

namespace ProjectApp {
namespace {

using UI::C502_wakeUp::com_wakeUp;

// Read from the shared account info at each call, so the rows and the empty page follow the latest
// list.
const std::vector<Ref<WakeUpCommission>>& Friends() {
    return ItemsOf(CommonGlobal::Instance()->InfoData()->rank_commision);
}

// Adds up the pending diamonds of all sources: entries of 5 and 7 give 12. A missing map counts as
// 0.
std::int64_t PendingOf(const WakeUpCommission& commission) {
    std::int64_t sum = 0;
    if (!commission.pending_commission) return sum;
    for (const auto& [source, diamonds] : *commission.pending_commission) sum += diamonds;
    return sum;
}

}  // namespace

void WakeUpItemGCtrl::OnFreshView() {
    const Ref<WakeUpCommission> wakeUpCommission = mData.AsRef<WakeUpCommission>();
    if (!wakeUpCommission) return;
    ui->text_playerName->SetText(wakeUpCommission->nick.Str());
    ui->text_total->SetText(ToText(wakeUpCommission->commission));
    ui->text_pending->SetText(ToText(PendingOf(*wakeUpCommission)));
    ShowHead(wakeUpCommission->icon);
}

void WakeUpItemGCtrl::ShowHead(const std::string& icon) {
    // Noted before anything loads, and for an empty address too, so that a late download for the
    // row's previous friend can't replace the default head.
    shownIcon_ = icon;
    if (icon.empty()) return ui->gld_head->SetURL(CommonGlobal::Instance()->GetDefaultHead());
    const auto onTexture = [this, icon](const Ref<Texture>& head) {
        // If the row went from head A to head B meanwhile, A's texture arrives with an address
        // that no longer matches, and is dropped.
        if (icon == shownIcon_) ui->gld_head->SetTexture(head);
    };
    CommonLoadMgr::Instance()->GetHeadTextureOrUrl(icon, {this, onTexture}, {ui->gld_head, &Loader::SetURL});
}

void WakeUpUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C502_wakeUp",
            .assetName = "com_wakeUp",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void WakeUpUI::OnOpenBefore(const Arg&) {
    ui->btn_free->onClick.Add(ctrl, &WakeUpUICtrl::OnFreeVideo);
    ui->btn_needHelp->onClick.Add(ctrl, &WakeUpUICtrl::OnNeedHelp);
    ui->btn_invited->onClick.Add(ctrl, &WakeUpUICtrl::InvitedEvent);
    ui->btn_close->onClick.Add(ctrl, &WakeUpUICtrl::CloseUI);
    // The renderer has to be in place before `SetWakeUpSeasonInfo` sets the item count, because a
    // virtual list fills its rows through it.
    ui->list_friendList->itemRenderer = {this, &WakeUpUI::RenderFriend};
    ui->list_friendList->MakeVirtual();
}

void WakeUpUI::OnOpen(const Arg&) {
    SetWakeUpInfo();
    SetWakeUpFriendsListInfo();
}

void WakeUpUI::SetWakeUpInfo() {
    const Ref<InvitedWakeUpGlobal> totals = InvitedWakeUpGlobal::Instance();
    ui->text_allFriends->SetText(ToText(totals->Summary()));
    ui->text_activedNumber->SetText(ToText(totals->ActivedNumber()));
    ui->text_receivedReward->SetText(ToText(totals->SummaryTotal()));
    ui->text_pendingReward->SetText(ToText(totals->SummaryPending()));
    // Either an activated friend or a pending reward is enough. With 0 activated and 30 pending
    // the button works; with 0 and 0 it is disabled.
    ui->btn_free->SetEnabled(totals->ActivedNumber() > 0 || totals->SummaryPending() > 0);
}

void WakeUpUI::SetWakeUpFriendsListInfo() {
    SetWakeUpSeasonInfo();
    SetFriendIsNullStatus();
}

void WakeUpUI::SetWakeUpSeasonInfo() {
    // Without friends the list is hidden, and keeps its count.
    if (!Friends().empty()) ui->list_friendList->SetItemCount(static_cast<int>(Friends().size()));
}

void WakeUpUI::SetFriendIsNullStatus() {
    ui->cont_friendIsNull->SetSelectedIndex(Friends().empty() ? com_wakeUp::Friendisnull_noFriends
                                                              : com_wakeUp::Friendisnull_haveFriends);
}

void WakeUpUI::RenderFriend(int index, const Ref<Widget>& row) {
    const std::vector<Ref<WakeUpCommission>>& friends = Friends();
    // The list keeps its old count when the friends run out, so an index can lie past the end.
    // With a count of 5 and no friends, row 3 gets an empty `Arg`, which `OnFreshView` ignores.
    CtrlOf<WakeUpItemGCtrl>(row)->SetData(index < std::ssize(friends) ? Arg(friends.at(index)) : Arg());
}

void WakeUpUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, &WakeUpUICtrl::OnUpdataInfo);
    Listen(ctrlDispatcher, CtrlMsg::Module_RankCommissionChange, &WakeUpUICtrl::OnRank_Commission);
}

void WakeUpUICtrl::AddServerListener() {
    ListenServer(&WakeUpUICtrl::OnS2C_invite_wakeUp_collect);
}

void WakeUpUICtrl::OnUpdataInfo() {
    // Updates that come while the view is closed can be skipped, since `OnOpen` draws the totals
    // and the list afresh.
    if (IsOpen()) ui->SetWakeUpInfo();
}

void WakeUpUICtrl::OnRank_Commission() {
    if (IsOpen()) ui->SetWakeUpFriendsListInfo();
}

void WakeUpUICtrl::OnNeedHelp() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenWakeUpRuleUI);
}

void WakeUpUICtrl::InvitedEvent() {
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenInviteUI);
}

void WakeUpUICtrl::RequsetC2S_Info() {
    RequestInfo("rank_commision");
}

void WakeUpUICtrl::OnFreeVideo() {
    if (!IsOpen()) return;
    // The requests wait for the ad's result in `PlayVedio`, while the click is counted whatever
    // that result is.
    ChannelMgr::Instance()->ShowVideoAd({this, &WakeUpUICtrl::PlayVedio});
    ChannelMgr::Instance()->SendStatisticEvent("wakeUp_ui_wakeup_btn_click");
}

void WakeUpUICtrl::PlayVedio(bool success) {
    if (success) OnInvitedWakeUp();
}

void WakeUpUICtrl::OnInvitedWakeUp() {
    // The wake-up goes out before the collection. Only the collection's reply is handled here.
    SendRequest<C2S_invite_wakeup>();
    SendRequest<C2S_invite_wakeup_collect>();
}

/// The reply names no amount. The summary still holds it, since the new one follows the reply.
void WakeUpUICtrl::OnS2C_invite_wakeUp_collect(const S2C_invite_wakeup_collect& reply) {
    const Ref<InvitedWakeUpGlobal> totals = InvitedWakeUpGlobal::Instance();
    // With an error or nothing pending there is no amount to show, so neither the reward view nor
    // the success event follows.
    if (reply.HasError() || totals->SummaryPending() <= 0) return;
    // The callback redraws the totals through `OnUpdataInfo`, which does nothing if the player has
    // closed this view by then.
    TopicCardGlobal::Instance()->ShowHugeWinView(RewardType::diamond, totals->SummaryPending(), AdsType::Null,
                                                 {}, {this, &WakeUpUICtrl::OnUpdataInfo}, {});
    ChannelMgr::Instance()->SendStatisticEvent("wakeUp_ui_wakeup_btn_click_success");
}

}  // namespace ProjectApp
