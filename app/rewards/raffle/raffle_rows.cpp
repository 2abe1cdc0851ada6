/*
 * Fills the rows for prizes and ticket packs. `SetData` notes the row and passes the record on,
 * and `OnFreshView` hides the row or writes its texts. Chances, prices and the video offer are
 * read from the model at that moment, so a row shows later changes only when it is filled again.
 */
#include "app/rewards/raffle/raffle_rows.h"

#include "app/channel/channel_mgr.h"
#include "app/shell/messages.h"

namespace ProjectApp {
namespace {

using UI::C504_raffle::btn_buy;
using UI::C504_raffle::com_lotteyAwardsChance;

/// Has no owner, so a watched video earns its ticket even if the screen has closed.
void OnVideoEnded(bool isRewarded) {
    // The argument `true` makes the raffle's controller ask for a video ticket; without it the
    // request would be for the free one. A video that earned no reward asks for nothing.
    if (isRewarded) CtrlDispatcher::Instance()->Dispatch(CtrlMsg::GetFreeOrADTicketMsg, true);
}

}  // namespace

void RaffleLotteryItemGCtrl::SetData(int row, const Ref<RaffleReward>& prize) {
    // Set before the record is passed on, since filling the row reads it for the chance and the
    // level.
    index = row;
    SetData(prize);
}

void RaffleLotteryItemGCtrl::OnFreshView() {
    raffleReward = mData.AsRef<RaffleReward>();
    ui->SetVisible(raffleReward != nullptr);
    if (raffleReward) SetLottertInfo();
}

void RaffleLotteryItemGCtrl::SetLottertInfo() {
    const int type = raffleReward->type;
    ui->text_rewardsNumber->SetText((type == RaffleModel::kCashPrize ? "$" : "") +
                                    ToText(raffleReward->value));
    // Without tickets the player cannot win, so the row shows a plain "0%". Otherwise a rate of
    // 0.05 becomes "5.00%".
    ui->text_percentage->SetText(
        model->Tickets() == 0 ? "0%" : Format("{0:f2}%", model->GetWinPrizeRate(index) * 100));
    ui->cont_rewardType->SetSelectedIndex(type == RaffleModel::kDiamondPrize
                                              ? com_lotteyAwardsChance::Rewardtype_diamond
                                              : com_lotteyAwardsChance::Rewardtype_cash);
    SetLottertLevelStatus(index);
}

void RaffleBuyTicketItemGCtrl::SetData(int row, const Ref<RaffleTicket>& pack) {
    // Needed first here too: the price and the video offer both depend on the row.
    Index = row;
    SetData(pack);
}

void RaffleBuyTicketItemGCtrl::AddListener() {
    ui->btn_buy->onClick.Add(this, &RaffleBuyTicketItemGCtrl::BuyTicket);
}

void RaffleBuyTicketItemGCtrl::OnFreshView() {
    ticket = mData.AsRef<RaffleTicket>();
    ui->SetVisible(ticket != nullptr);
    if (ticket) SetTicketInfo();
}

void RaffleBuyTicketItemGCtrl::SetTicketInfo() {
    const bool isVideo = model->CanADBuyTickets(Index);
    ui->text_ticketNumber->SetText("×" + ToText(isVideo ? RaffleModel::freeTicket : ticket->tickets));
    ui->btn_buy->text_number->SetText(ToText(model->PriceOfPack(Index)));
    // No tickets can be bought, by video or diamonds, while a draw runs.
    ui->btn_buy->SetEnabled(!model->RevealedingStatus());
    ui->btn_buy->cont_video->SetSelectedIndex(isVideo ? btn_buy::Video_video : btn_buy::Video_normal);
}

void RaffleBuyTicketItemGCtrl::BuyTicket() {
    // Asked again at the click, because the wait for the next video may have ended since the row
    // was filled.
    if (model->CanADBuyTickets(Index)) {
        ChannelMgr::Instance()->ShowVideoAd(&OnVideoEnded);
    } else {
        // Sends the row, not the pack; the raffle's controller looks up the pack and its price
        // from it.
        ctrlDispatcher->Dispatch(CtrlMsg::BuyTicketMsg, Index);
    }
}

}  // namespace ProjectApp
