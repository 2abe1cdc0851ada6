/*
 * Asks for a star rating and routes the answer. Rendering stores a zero-based index in each star,
 * a tap reads it back, and the controller then opens one of two follow-up pop-ups by message and
 * closes this one. Lighting stars is separate from choosing: the highlight set at opening submits
 * nothing.
 */
#include "app/engagement/rate_us/rate_us_ui.h"

#include "framework/core/log/log_util.h"

namespace ProjectApp {
namespace {
constexpr int kStarCount = 5;
// Zero-based, so four of the five stars are lit at first.
constexpr int kSuggestedStar = 3;
}  // namespace

void RateUsUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS602_rateUs",
            .assetName = "com_rateUs",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void RateUsUI::OnOpenBefore(const Arg&) {
    CloseButtonOf(ui->com_bg)->onClick.Add(ctrl, &RateUsUICtrl::CloseUI);
    ui->list_star->itemRenderer = {this, &RateUsUI::RenderStar};
    ui->list_star->SetItemCount(kStarCount);
    // Compares the Index that RenderStar stored in the rows, so it has to follow SetItemCount.
    SetStarLevel(kSuggestedStar);
}

void RateUsUI::RenderStar(int index, const Ref<Widget>& row) {
    CtrlOf<StarGCtrl>(row)->Index = index;
    row->onClick.Set(this, &RateUsUI::StarClickEvent);
}

void RateUsUI::StarClickEvent(const Ref<Widget>& row) {
    const int index = CtrlOf<StarGCtrl>(row)->Index;
    ctrl->SetRateUs(index);
    SetStarLevel(index);
}

void RateUsUI::SetStarLevel(int index) {
    using UI::CS602_rateUs::btn_star;
    for (const Ref<Widget>& row : ui->list_star->Children()) {
        const Ref<StarGCtrl> star = CtrlOf<StarGCtrl>(row);
        star->SetStatus(star->Index > index ? btn_star::Starstatus_up : btn_star::Starstatus_down);
    }
}

void RateUsUICtrl::OpenUI(const Arg& args) {
    ViewCtrl::OpenUI(args);
    SetRateUs(-1);
}

void RateUsUICtrl::SetRateUs(int index) {
    LogUtil::LogFormat("您评价了  {0}  星", index);
    // The -1 from OpenUI is logged but opens nothing and leaves this pop-up showing.
    if (index < 0) return;
    // Index 4 is the fifth star and opens the full-rate pop-up; 0 to 3 open the feedback one.
    uiCtrlDispatcher->Dispatch(index == kStarCount - 1 ? UICtrlMsg::C_OpenFullRateUI
                                                       : UICtrlMsg::C_OpenFeedBackUI);
    CloseUI();
}

}  // namespace ProjectApp
