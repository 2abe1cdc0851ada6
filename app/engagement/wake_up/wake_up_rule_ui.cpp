/*
 * Sets up the wake-up explanation as a masked, animated window on the top layer, whose close
 * button closes it through the controller.
 */
#include "app/engagement/wake_up/wake_up_rule_ui.h"

namespace ProjectApp {

void WakeUpRuleUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C502_wakeUp",
            .assetName = "com_rulePop",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void WakeUpRuleUI::OnOpenBefore(const Arg&) {
    ui->btn_close->onClick.Add(ctrl, &BaseUICtrl::CloseUI);
}

}  // namespace ProjectApp
