/*
 * Shows a prize or a free ticket and claims it after closing. The controller opens a pop-up for a
 * kind that has none; the claim button sends it back to the controller to close, and the end of
 * the close animation dispatches the claim, which the raffle's controller turns into a request.
 */
#include "app/rewards/raffle/raffle_reward_pop_ui.h"

#include <algorithm>

#include "app/shell/common/common_global.h"

namespace ProjectApp {

void RaffleRewardPopUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_raffleRewardPop",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void RaffleRewardPopUI::OnOpenBefore(const Arg&) {
    ui->btn_claim->onClick.Add(this, [this] { ctrl->CloseUI(RefOf(this)); });
}

void RaffleRewardPopUI::OnOpen(const Arg& kind) {
    // `value` throws without a kind, which the controller's `OpenUI` has ruled out before opening.
    type = kind.As<RaffleRewardPop>().value();
    SetRewardInfo();
}

void RaffleRewardPopUI::SetRewardInfo() {
    using UI::C504_raffle::com_content;
    const Ref<com_content> content = ui->com_content;
    if (type == RaffleRewardPop::freeTacket) {
        content->text_cashNumberClaimed->SetText(ToText(CommonGlobal::Instance()->ConfData()->daily_free));
        content->cont_lottery->SetSelectedIndex(com_content::Lottery_freeTicket);
    } else if (const auto prize = RaffleModel::Instance()->extraInfo) {
        content->text_cashNumberClaimed->SetText(prize->reward_type == RaffleModel::kDiamondPrize
                                                     ? ToText(prize->credit)
                                                     : "$" + ToText(prize->USDs));
        // Ranks start at 1 and pages at 0, so rank 1 selects page 0. A rank of 0, or one past the
        // last page, shows the consolation page.
        const bool hasPage = prize->rank >= 1 && prize->rank - 1 <= com_content::Lottery_comfort;
        content->cont_lottery->SetSelectedIndex(hasPage ? prize->rank - 1 : com_content::Lottery_comfort);
    }
}

// The claim hangs on the closing, not on the button. The free ticket's message carries no
// argument, which the raffle's controller reads as a ticket without a video.
void RaffleRewardPopUI::OnCloseUIAnimEnd() {
    CtrlDispatcher::Instance()->Dispatch(type == RaffleRewardPop::reward ? CtrlMsg::GetRaffleRewardMsg
                                                                         : CtrlMsg::GetFreeOrADTicketMsg);
}

void RaffleRewardPopUICtrl::AddListener() {
    Listen(uiCtrlDispatcher, UICtrlMsg::C_OpenRaffleRewardUI, &RaffleRewardPopUICtrl::OpenUI);
    Listen(uiCtrlDispatcher, UICtrlMsg::C_CloseRaffleRewardUI, &RaffleRewardPopUICtrl::CloseUI);
}

void RaffleRewardPopUICtrl::OpenUI(const Arg& kind) {
    const std::optional<RaffleRewardPop> type = kind.As<RaffleRewardPop>();
    // Dropped before the search below, so that a pop-up which has closed does not block the next
    // of its kind.
    std::erase_if(uis, [](const auto& popUp) { return !popUp || popUp->isClose; });
    if (!type || std::ranges::any_of(uis, [&](const auto& popUp) { return popUp->type == type; })) return;

    const auto popUp = Make<RaffleRewardPopUI>(RefOf<BaseUICtrl>(this));
    // Opening leads to `OnOpen`, which sets `type`. Later calls compare that field, and until it
    // is set it reads as a free ticket.
    popUp->Open(kind);
    uis.push_back(popUp);
}

void RaffleRewardPopUICtrl::CloseUI(const Arg& popUp) {
    // The entry stays in `uis`, so another of this kind is refused during the close animation;
    // `OpenUI` removes it later.
    if (const auto view = popUp.AsRef<RaffleRewardPopUI>()) view->Close();
}

}  // namespace ProjectApp
