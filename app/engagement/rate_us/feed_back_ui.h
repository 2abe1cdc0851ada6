#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/CS602_rateUs/bindings.h"

namespace ProjectApp {

class FeedBackUICtrl;

/// Asks a player who gave fewer than five stars to write in.
class FeedBackUI : public View<UI::CS602_rateUs::com_feedBack, FeedBackUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
};

class FeedBackUICtrl
    : public ViewCtrl<FeedBackUI, UICtrlMsg::C_OpenFeedBackUI, UICtrlMsg::C_CloseFeedBackUI> {
public:
    void OnFeedBack();
};

}  // namespace ProjectApp
