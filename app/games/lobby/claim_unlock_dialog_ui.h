#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/G001_main/bindings.h"

namespace ProjectApp {

struct ClaimUnlockBean {
    /// Told, as the dialog closes, whether the video was watched to its end.
    platform::Action<bool> Action;
};

class ClaimUnlockDialogUICtrl;

/// Offers the locked claim card for a video.
class ClaimUnlockDialogUI : public View<UI::G001_main::com_claim_unlock_dialog, ClaimUnlockDialogUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
};

class ClaimUnlockDialogUICtrl : public ViewCtrl<ClaimUnlockDialogUI, UICtrlMsg::ClaimUnlockDialogUI_Open,
                                                UICtrlMsg::ClaimUnlockDialogUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& args = {}) override;
    void PlayVideo();

private:
    void OnVideoEnd(bool isWatched);

    Ref<ClaimUnlockBean> bean_;
    bool isReward = false;
};

}  // namespace ProjectApp
