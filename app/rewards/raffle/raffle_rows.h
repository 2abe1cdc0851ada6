#pragma once

#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/g_ctrl.h"
#include "app/ui_bindings/C504_raffle/bindings.h"

/// The rows of the raffle screen. One that has no data is hidden.
namespace ProjectApp {

/// One prize and the player's chance of winning it.
class RaffleLotteryItemGCtrl : public GCtrl<UI::C504_raffle::com_lotteyAwardsChance> {
public:
    using GCtrl::GCtrl;
    using GCtrl::SetData;

    void SetData(int row, const Ref<RaffleReward>& prize);

private:
    void OnFreshView() override;
    void SetLottertInfo();
    void SetLottertLevelStatus(int page) { ui->cont_levelAwards->SetSelectedIndex(page); }

    const Ref<RaffleModel> model = RaffleModel::Instance();
    Ref<RaffleReward> raffleReward;
    int index = 0;
};

/// A pack of tickets to buy, or the ticket for a video.
class RaffleBuyTicketItemGCtrl : public GCtrl<UI::C504_raffle::com_ticketAndDiamond> {
public:
    using GCtrl::GCtrl;
    using GCtrl::SetData;

    void SetData(int row, const Ref<RaffleTicket>& pack);

private:
    void AddListener() override;
    void OnFreshView() override;
    void SetTicketInfo();
    void BuyTicket();

    const Ref<RaffleModel> model = RaffleModel::Instance();
    Ref<RaffleTicket> ticket;
    int Index = 0;
};

}  // namespace ProjectApp
