/*
 * Fills the reward pop-up from a request and passes the claim on to the request's callback.
 * OnOpenBefore sets the hook that wakes the button, and it has to run before OnOpen starts the
 * transition. GetEvent then answers the tap.
 */
#include "app/rewards/congratulation/common_congratulation_ui.h"

#include "app/shell/common/common_load_mgr.h"
#include "platform/base/format.h"

namespace ProjectApp {

void CommonCongratulationUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS605_congratulation",
            .assetName = "com_congratulation",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void CommonCongratulationUI::OnOpenBefore(const Arg&) {
    ui->btn_get->onClick.Add(this, &CommonCongratulationUI::GetEvent);
    // The tap that led here must not claim as well: the button wakes when the entrance is over.
    ui->btn_get->opaque = false;
    ui->tra_open->SetHook("end", {this, [this] { ui->btn_get->opaque = true; }});
}

void CommonCongratulationUI::OnOpen(const Arg& args) {
    data = args.AsRef<CommonCongratulateData>();
    if (data) SetRewardInfo();
    PlayOpenTransition();
}

void CommonCongratulationUI::SetRewardInfo() {
    ui->gld_reward->SetURL(CommonLoadMgr::Instance()->LoadGameVellumUrl(data->rewardUrl));
    // "You won {0}" with the number 50 reads "You won 50".
    ui->text_content->SetText(Format(data->rewardContent, data->rewardNumber));
}

void CommonCongratulationUI::GetEvent() {
    // Emptying `data` before the call makes a second tap do nothing, even while the callback is
    // still running.
    if (const Ref<CommonCongratulateData> request = std::exchange(data, nullptr)) request->callback();
}

}  // namespace ProjectApp
