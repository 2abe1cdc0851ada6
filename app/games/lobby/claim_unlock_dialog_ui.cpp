/*
 * Offers a video in a dialog and tells the opener, through the record it passed in, how that
 * ended. The controller's `CloseUI` delivers the answer, which is false unless `OnVideoEnd` has
 * set `isReward` beforehand.
 */
#include "app/games/lobby/claim_unlock_dialog_ui.h"

#include "app/channel/channel_mgr.h"

namespace ProjectApp {

void ClaimUnlockDialogUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G001_main",
            .assetName = "com_claim_unlock_dialog",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void ClaimUnlockDialogUI::OnOpenBefore(const Arg&) {
    ui->btn_play->onClick.Add(ctrl, &ClaimUnlockDialogUICtrl::PlayVideo);
    CloseButtonOf(ui->com_bg)->onClick.Add(this, &BaseUI::CtrlCloseUI);
}

void ClaimUnlockDialogUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    isReward = false;
    bean_ = args.AsRef<ClaimUnlockBean>();
    OpenAnother(args);
}

void ClaimUnlockDialogUICtrl::CloseUI(const Arg&) {
    // Emptying `bean_` first means that the opener is answered once, even if its callback closes
    // the dialog again.
    if (const Ref<ClaimUnlockBean> bean = std::exchange(bean_, nullptr)) bean->Action(isReward);
    ViewCtrl::CloseUI();
}

void ClaimUnlockDialogUICtrl::PlayVideo() {
    if (IsOpen()) ChannelMgr::Instance()->ShowVideoAd({this, &ClaimUnlockDialogUICtrl::OnVideoEnd});
}

void ClaimUnlockDialogUICtrl::OnVideoEnd(bool isWatched) {
    // An unfinished video leaves the dialog open for another try.
    if (!isWatched) return;
    isReward = true;
    CloseUI();
}

}  // namespace ProjectApp
