#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/CS603_gameWindows/bindings.h"

namespace ProjectApp {

/// Shows the player's referral code on top of everything, so that a screenshot names its account.
class WaterMaskUI : public View<UI::CS603_gameWindows::com_waterMask> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Arg&) override;
};

class WaterMaskUICtrl
    : public ViewCtrl<WaterMaskUI, UICtrlMsg::WaterMaskUI_Open, UICtrlMsg::WaterMaskUI_Close> {
    void AddListener() override;
};

}  // namespace ProjectApp
