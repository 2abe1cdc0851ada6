#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/CS602_rateUs/bindings.h"

namespace ProjectApp {

class FullRateUICtrl;

/// Thanks the player for five stars and leads to the store.
class FullRateUI : public View<UI::CS602_rateUs::com_fullRate, FullRateUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
};

class FullRateUICtrl
    : public ViewCtrl<FullRateUI, UICtrlMsg::C_OpenFullRateUI, UICtrlMsg::C_CloseFullRateUI> {
public:
    void OnFullRate();
};

}  // namespace ProjectApp
