#pragma once

#include "app/prelude.h"
#include "app/ui_bindings/G003_daily_scratch/bindings.h"
#include "framework/core/modules/base_g_ctrl.h"

namespace ProjectApp {

/// One symbol of a card as a widget, marked when it is the winning one.
class BoxItemCtrl : public BaseGCtrl<UI::G003_daily_scratch::com_box_item> {
public:
    using BaseGCtrl::BaseGCtrl;
    using BaseGCtrl::SetData;

    /// `symbol` is 1 to 5, or -1 to leave the box as it is.
    void SetData(int design, int symbol);

private:
    void OnRefreshUI() override;

    int id = 1;
    int index = 1;
};

}  // namespace ProjectApp
