#pragma once

#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C504_raffle/bindings.h"

namespace Astrolith {
class TimerInfo;
}

namespace ProjectApp {

class RaffleUICtrl;
class WinnerPortrait;

/// The latest winner, the prizes, the pool and the ticket packs.
class RaffleUI : public View<UI::C504_raffle::com_raffle, RaffleUICtrl> {
public:
    using View::View;

    void FreshUIInfo();
    void SetPrizewinnerInfo();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override { InitUICom(); }
    void AddListener() override;
    void OnOpen(const Arg&) override { FreshUIInfo(); }
    void Update() override;
    void OnClose() override { RemoveLoopTimerEvent(); }

    void InitUICom();
    void AddLoopTimerEvent();
    void RemoveLoopTimerEvent();

    void SetLottertTimeText(const std::string& text) { ui->com_pend->text_lotteryTime->SetText(text); }
    void SetHaveWinnerStatus();
    void SetPlayerIDText() { ui->com_palyer->text_playerID->SetText(historyInfo->name.Str()); }
    void SetTicketListInfo();

    const Ref<RaffleModel> model = RaffleModel::Instance();
    /// The winner shown; empty while none is known.
    Ref<HistoryInfo> historyInfo;
    Ref<WinnerPortrait> portrait_;
    /// The refresh loop.
    Ref<TimerInfo> timerInfo;
};

class RaffleUICtrl : public ViewCtrl<RaffleUI, UICtrlMsg::C_OpenRaffleUI, UICtrlMsg::C_CloseRaffleUI> {
public:
    void OpenUI(const Arg& args = {}) override;
    void ShowLotteryRank();

private:
    void OnInit() override { model = RaffleModel::Instance(); }
    void AddListener() override;

    void FreshRaffleExtraInfo();
    void FreshRaffleHistoryInfo();
    /// Offers an unclaimed prize, or else the daily free ticket.
    void IsNeedShowRewardPop();

    Ref<RaffleModel> model;
};

}  // namespace ProjectApp
