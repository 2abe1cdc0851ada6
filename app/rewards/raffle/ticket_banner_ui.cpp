/*
 * Plays one animation for each banner and closes that banner at its end.
 */
#include "app/rewards/raffle/ticket_banner_ui.h"

namespace ProjectApp {

void TicketBannerUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C504_raffle",
            .assetName = "com_getTicketBannerAnim",
            .layerType = UILayerType::Highest};
}

void TicketBannerUI::OnOpen(const Arg& tickets) {
    ui->com_getTicket->text_number->SetText(ToText(tickets.As<int>().value_or(0)));
    // The banner passes itself along, because CloseUI closes just the one it is given.
    ui->tra_appear->Play({this, [this] { ctrl->CloseUI(RefOf(this)); }});
}

void TicketBannerUICtrl::CloseUI(const Arg& banner) {
    if (const auto view = banner.AsRef<TicketBannerUI>()) view->Close();
}

}  // namespace ProjectApp
