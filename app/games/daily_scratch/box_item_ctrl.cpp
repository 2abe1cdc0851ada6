/*
 * Shows one scratch symbol in its design's picture, and marks symbol 1.
 */
#include "app/games/daily_scratch/box_item_ctrl.h"

#include "platform/base/format.h"

namespace ProjectApp {

void BoxItemCtrl::SetData(int design, int symbol) {
    id = design;
    index = symbol;
    OnRefreshUI();
}

void BoxItemCtrl::OnRefreshUI() {
    if (index == -1) return;
    // Design 2 with symbol 3 loads `Sprite/scratch/2/img_3`.
    ui->gld_icon->SetURL(Format("Sprite/scratch/{0}/img_{1}", id, index));
    if (index == 1) ui->cont_select->SetSelectedIndex(UI::G003_daily_scratch::com_box_item::Select_select);
}

}  // namespace ProjectApp
