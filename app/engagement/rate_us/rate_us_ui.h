#pragma once

#include <vector>

#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS602_rateUs/bindings.h"

namespace ProjectApp {

class StarGCtrl : public GCtrl<UI::CS602_rateUs::btn_star> {
public:
    using GCtrl::GCtrl;

    void SetStatus(int page) { ui->cont_starStatus->SetSelectedIndex(page); }

    /// 0 to 4.
    int Index = 0;
};

class RateUsUICtrl;

/// Asks for one to five stars.
class RateUsUI : public View<UI::CS602_rateUs::com_rateUs, RateUsUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;

    void RenderStar(int index, const Ref<Widget>& row);
    void StarClickEvent(const Ref<Widget>& row);
    /// Lights the stars up to that index.
    void SetStarLevel(int index);
};

class RateUsUICtrl : public ViewCtrl<RateUsUI, UICtrlMsg::C_OpenRateUsUI, UICtrlMsg::C_CloseRateUsUI> {
public:
    void OpenUI(const Arg& args = {}) override;
    /// The fifth star leads to the store, any other to the feedback mail; -1 is no choice.
    void SetRateUs(int index);
};

}  // namespace ProjectApp
