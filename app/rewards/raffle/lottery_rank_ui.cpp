/*
 * Lists the past winners. Opening takes the model's present list and sets the row count from it;
 * the list widget then calls `RenderWinner` for the rows it needs, and each row's controller fills
 * its texts and portrait.
 */
#include "app/rewards/raffle/lottery_rank_ui.h"

#include "app/rewards/raffle/winner_portrait.h"
#include "framework/core/time/date_time_mgr.h"

namespace ProjectApp {

void RaffleLotteryRankItemGCtrl::OnBind() {
    portrait_ = Make<WinnerPortrait>(ui->gld_head, ui->gld_country);
}

void RaffleLotteryRankItemGCtrl::OnFreshView() {
    const Ref<HistoryInfo> info = mData.AsRef<HistoryInfo>();
    // Set both ways, because a virtual list reuses its rows: one hidden for an empty record must
    // reappear for the next winner.
    ui->SetVisible(info != nullptr);
    if (!info) return;
    ui->text_days->SetText(DateTimeMgr::Instance()->GetIntervalDateSimpleString(info->revealed_time));
    ui->text_playerName->SetText(info->name.Str());
    ui->text_lottey->SetText("$" + ToText(info->price));
    ui->text_ticket->SetText(ToText(info->ticket));
    portrait_->Show(*info);
}

void LotteryRankUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_lotteryRank",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void LotteryRankUI::InitComUI() {
    ui->btn_close->onClick.Add(ctrl, &BaseUICtrl::CloseUI);
    ui->list_lotteryList->itemRenderer = {this, &LotteryRankUI::RenderWinner};
    ui->list_lotteryList->MakeVirtual();
}

void LotteryRankUI::OnOpen(const Arg&) {
    // Without an answer yet, the view keeps its empty list.
    if (const auto answer = RaffleModel::Instance()->historyList) history_ = answer->history;
    ui->list_lotteryList->SetItemCount(static_cast<int>(ItemsOf(history_).size()));
}

void LotteryRankUI::RenderWinner(int index, const Ref<Widget>& row) {
    // The index stays in range because the row count came from this same list, not from the
    // model's current one.
    CtrlOf<RaffleLotteryRankItemGCtrl>(row)->SetData(history_->at(index));
}

}  // namespace ProjectApp
