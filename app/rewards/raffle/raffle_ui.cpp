/*
 * Runs the raffle screen from opening to closing. The controller opens the view and starts the
 * popup sequence; when that reports its finish, the view begins to send FreshRaffleBasicInfo in a
 * loop until it closes. Both read the shared RaffleModel: on messages about new extra info or
 * history, the controller has the view redraw from the model. The countdown is apart from this and
 * is set anew in Update.
 */
#include "app/rewards/raffle/raffle_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/rewards/raffle/raffle_rows.h"
#include "app/rewards/raffle/winner_portrait.h"
#include "app/shell/common/common_global.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/timer_util.h"

namespace ProjectApp {
namespace {

using UI::C504_raffle::com_pend;
using UI::C504_raffle::com_playerPortraitLottery;

constexpr int kRowCount = 3;
constexpr float kRefreshSeconds = 5;

void LotteryListRenderer(int index, const Ref<Widget>& row) {
    CtrlOf<RaffleLotteryItemGCtrl>(row)->SetData(index, RaffleModel::PrizeOfRow(index));
}

void TicketListRenderer(int index, const Ref<Widget>& row) {
    CtrlOf<RaffleBuyTicketItemGCtrl>(row)->SetData(index, RaffleModel::PackOfRow(index));
}

}  // namespace

void RaffleUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_raffle",
            .layerType = UILayerType::Top,
            .isTickUpdate = true,
            .isNeedUIMask = true};
}

void RaffleUI::InitUICom() {
    ui->btn_more->onClick.Add(ctrl, &RaffleUICtrl::ShowLotteryRank);
    ui->btn_close->onClick.Add(ctrl, &RaffleUICtrl::CloseUI);
    ui->list_lotteyAwardsChance->itemRenderer = &LotteryListRenderer;
    ui->list_ticketAndDiamond->itemRenderer = &TicketListRenderer;
    // Has to exist before OnOpen, whose first refresh may already show a winner through it.
    portrait_ = Make<WinnerPortrait>(ui->com_palyer->gld_playerPortrait, ui->com_palyer->gld_flag);
}

void RaffleUI::AddListener() {
    Listen(CtrlDispatcher::Instance(), CtrlMsg::RafflePopupsProcessFinish, &RaffleUI::AddLoopTimerEvent);
}

void RaffleUI::AddLoopTimerEvent() {
    // A repeated finish message replaces the loop, so that two never run side by side.
    RemoveLoopTimerEvent();
    const auto refresh = [] { CtrlDispatcher::Instance()->Dispatch(CtrlMsg::FreshRaffleBasicInfo); };
    timerInfo = TimerUtil::GlobalTimer()->AddLoopTimer(kRefreshSeconds, {this, refresh});
}

void RaffleUI::RemoveLoopTimerEvent() {
    // The field is emptied as the timer is taken out, so a later call finds nothing to dispose of.
    if (timerInfo) std::exchange(timerInfo, nullptr)->Dispose();
}

void RaffleUI::Update() {
    // RevealedingStatus() must be false while extraInfo is empty, since reveal_time is read from
    // it next.
    if (!model->RevealedingStatus()) return;
    const Ref<DateTimeMgr> clock = DateTimeMgr::Instance();
    const int64_t leadTime = clock->GetServerCurrTimeInterval(model->extraInfo->reveal_time);
    // Once the reveal time has passed the interval is negative, and the text rests at zero.
    SetLottertTimeText(leadTime < 0 ? "00:00:00" : clock->GetIntervalHMSTextEn(leadTime));
}

void RaffleUI::FreshUIInfo() {
    SetPrizewinnerInfo();
    ui->list_lotteyAwardsChance->SetItemCount(kRowCount);
    if (model->extraInfo) {
        // A progress of 1 sets the bar to 100.
        ui->com_pend->pb_lotteryProgress->SetValue(model->extraInfo->progress * 100);
        ui->com_pend->cont_lotteryStatus->SetSelectedIndex(model->RevealedingStatus()
                                                               ? com_pend::Lotterystatus_lotteryOn
                                                               : com_pend::Lotterystatus_lotteryOff);
    }
    ui->text_ticketNumber->SetText(ToText(model->Tickets()));
    SetTicketListInfo();
}

void RaffleUI::SetTicketListInfo() {
    ui->list_ticketAndDiamond->SetItemCount(kRowCount);
}

void RaffleUI::SetPrizewinnerInfo() {
    if (!model->historyList) return;
    const std::vector<Ref<HistoryInfo>>& history = ItemsOf(model->historyList->history);
    // The last record counts as the latest. With an empty list or an empty last entry, the winner
    // already held stays on the screen.
    if (!history.empty() && history.back()) historyInfo = history.back();

    SetHaveWinnerStatus();
    ui->text_winNumber->SetText(historyInfo ? ToText(historyInfo->price) : "?");
    // What follows reads historyInfo, so without a winner only the page and the question mark are
    // set.
    if (!historyInfo) return;
    ui->text_luckDraw->SetText(ToText(historyInfo->NO));
    SetPlayerIDText();
    portrait_->Show(*historyInfo);
}

void RaffleUI::SetHaveWinnerStatus() {
    ui->com_palyer->cont_haveWinner->SetSelectedIndex(historyInfo
                                                          ? com_playerPortraitLottery::Havewinner_haveWinner
                                                          : com_playerPortraitLottery::Havewinner_noWinner);
}

void RaffleUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenRaffle, &RaffleUICtrl::OpenUI);
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleExtraInfo, &RaffleUICtrl::FreshRaffleExtraInfo);
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleHistoryInfo, &RaffleUICtrl::FreshRaffleHistoryInfo);
}

void RaffleUICtrl::OpenUI(const Arg& args) {
    if (!CommonGlobal::Instance()->GiftSwitch())
        return CommonGlobal::Instance()->ShowTips("Function not open");
    if (IsOpen()) return;
    OpenAnother(args);
    // Sent after the opening because the view listens for the end of this sequence to start its
    // refresh loop; an end that came before it listened would leave the screen without one.
    ctrlDispatcher->Dispatch(CtrlMsg::InitRafflePopupsProcess);
}

void RaffleUICtrl::ShowLotteryRank() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenLotteryRankUI);
    ChannelMgr::Instance()->SendStatisticEvent("raffle_watch_more_people_btn_click");
}

void RaffleUICtrl::FreshRaffleExtraInfo() {
    if (!IsOpen()) return;
    IsNeedShowRewardPop();
    ui->FreshUIInfo();
}

void RaffleUICtrl::FreshRaffleHistoryInfo() {
    if (IsOpen()) ui->SetPrizewinnerInfo();
}

// One call asks for one popup at most. With rank 3, last_reward 1 and is_free 1 only the reward
// opens; with last_reward 0 it is the free ticket. A rank of 0 rules out the reward whatever
// last_reward says.
void RaffleUICtrl::IsNeedShowRewardPop() {
    const Ref<S2C_common_raffle_extra_info_data> state = model->extraInfo;
    if (!state || model->isOvertakenByClaim) return;
    if (state->rank != 0 && state->last_reward == 1) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::reward);
    } else if (state->is_free == 1) {
        uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRaffleRewardUI, RaffleRewardPop::freeTacket);
    }
}

}  // namespace ProjectApp
