#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/C504_raffle/bindings.h"

namespace ProjectApp {

/// Two pictures that explain the raffle.
class RaffleRulesUI : public View<UI::C504_raffle::com_lotteryRules> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override { InitUICom(); }
    void OnCloseUIAnimEnd() override;

    void InitUICom();
    void SetlotteryRulesStatus(int page) { ui->cont_lotteryRules->SetSelectedIndex(page); }
};

/// Shows the rules once for each account. Either way, `NextRafflePopupsProcess` follows.
class RaffleRulesUICtrl
    : public ViewCtrl<RaffleRulesUI, UICtrlMsg::RaffleRulesUI_Open, UICtrlMsg::RaffleRulesUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;

private:
    void AddListener() override;
};

}  // namespace ProjectApp
