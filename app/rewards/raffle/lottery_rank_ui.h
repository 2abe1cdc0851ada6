#pragma once

#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C504_raffle/bindings.h"

namespace ProjectApp {

class WinnerPortrait;

/// One past draw and its winner. It takes a `HistoryInfo`, and is hidden without one.
class RaffleLotteryRankItemGCtrl : public GCtrl<UI::C504_raffle::com_lotteryRankItem> {
public:
    using GCtrl::GCtrl;

private:
    void OnBind() override;
    void OnFreshView() override;

    Ref<WinnerPortrait> portrait_;
};

/// The winners of past draws, oldest first.
class LotteryRankUI : public View<UI::C504_raffle::com_lotteryRank> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override { InitComUI(); }
    void OnOpen(const Arg&) override;

    void InitComUI();
    void RenderWinner(int index, const Ref<Widget>& row);

    /// As it stood at the opening: the model's is replaced every few seconds, maybe by a shorter one.
    ListRef<Ref<HistoryInfo>> history_;
};

class LotteryRankUICtrl
    : public ViewCtrl<LotteryRankUI, UICtrlMsg::C_OpenLotteryRankUI, UICtrlMsg::C_CloseLotteryRankUI> {};

}  // namespace ProjectApp
