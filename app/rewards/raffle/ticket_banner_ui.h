#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/C504_raffle/bindings.h"

namespace ProjectApp {

/// Sweeps the number of tickets just gained across the screen. It opens with that number.
class TicketBannerUI : public View<UI::C504_raffle::com_getTicketBannerAnim> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Arg& tickets) override;
};

/// Any number of banners can play at once; each has itself closed when it is through.
class TicketBannerUICtrl
    : public ViewCtrl<TicketBannerUI, UICtrlMsg::TicketBannerUI_Open, UICtrlMsg::TicketBannerUI_Close> {
public:
    void OpenUI(const Arg& tickets = {}) override { OpenAnother(tickets); }
    void CloseUI(const Arg& banner = {}) override;
};

}  // namespace ProjectApp
