/*
 * Shows a masked, animated pop-up on the top layer whose button asks the current channel to open
 * the app in Google Play. CloseUI is bound separately, to the background's close button.
 */
#include "app/engagement/rate_us/full_rate_ui.h"

#include "app/channel/channel.h"

namespace ProjectApp {

void FullRateUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS602_rateUs",
            .assetName = "com_fullRate",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void FullRateUI::OnOpenBefore(const Arg&) {
    ui->btn_rateUs->onClick.Add(ctrl, &FullRateUICtrl::OnFullRate);
    CloseButtonOf(ui->com_bg)->onClick.Add(ctrl, &FullRateUICtrl::CloseUI);
}

void FullRateUICtrl::OnFullRate() {
    Channel::Current()->openAppInGooglePlay();
}

}  // namespace ProjectApp
