/*
 * Shows a masked, animated pop-up on the top layer. Its button passes an empty string to the
 * current channel's feedback call and does not itself run CloseUI, which is bound to the
 * background's close button.
 */
#include "app/engagement/rate_us/feed_back_ui.h"

#include "app/channel/channel.h"

namespace ProjectApp {

void FeedBackUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS602_rateUs",
            .assetName = "com_feedBack",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void FeedBackUI::OnOpenBefore(const Arg&) {
    ui->btn_feedback->onClick.Add(ctrl, &FeedBackUICtrl::OnFeedBack);
    CloseButtonOf(ui->com_bg)->onClick.Add(ctrl, &FeedBackUICtrl::CloseUI);
}

void FeedBackUICtrl::OnFeedBack() {
    Channel::Current()->feedback("");
}

}  // namespace ProjectApp
