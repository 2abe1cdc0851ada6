/*
 * Fills a scrolling list with the rule pictures and passes the raffle's popup sequence on with
 * NextRafflePopupsProcess: at once if the account's RaffleGuide_Game flag is set, otherwise when
 * the view's closing animation has ended.
 */
#include "app/rewards/raffle/raffle_rules_ui.h"

#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_load_mgr.h"

namespace ProjectApp {
namespace {

void RenderRule(int index, const Ref<Widget>& row) {
    row.Cast<UI::C504_raffle::com_rules>()->gld_ruleImg->SetURL(
        CommonLoadMgr::Instance()->LoadGameVellumUrl(RaffleModel::RaffleRules.at(index)));
}

}  // namespace

void RaffleRulesUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_lotteryRules",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void RaffleRulesUI::InitUICom() {
    ui->list_lotteryList->itemRenderer = &RenderRule;
    // The count comes from the same array that RenderRule indexes with at(), so no row runs past
    // its end.
    ui->list_lotteryList->SetItemCount(RaffleModel::RaffleRules.size());
    // The page follows the scrolling: when it stops with row 1 first in view, page 1 is selected.
    ui->list_lotteryList->Scroll()->onScrollEnd.Add(
        this, [this] { SetlotteryRulesStatus(ui->list_lotteryList->FirstItemInView()); });
    ui->btn_close->onClick.Add(ctrl, &BaseUICtrl::CloseUI);
}

void RaffleRulesUI::OnCloseUIAnimEnd() {
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NextRafflePopupsProcess);
}

void RaffleRulesUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenRaffleRules, &RaffleRulesUICtrl::OpenUI);
}

void RaffleRulesUICtrl::OpenUI(const Arg& args) {
    if (PreferencesMgr::Instance()->RaffleGuide_Game()) {
        ctrlDispatcher->Dispatch(CtrlMsg::NextRafflePopupsProcess);
    } else if (!IsOpen()) {
        OpenAnother(args);
        PreferencesMgr::Instance()->SetRaffleGuide_Game(true);
    }
}

}  // namespace ProjectApp
