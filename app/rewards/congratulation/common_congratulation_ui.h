#pragma once

#include "app/rewards/congratulation/common_congratulate_data.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS605_congratulation/bindings.h"

namespace ProjectApp {

/// Shows a reward and a claim button. It is the request's callback that closes it.
class CommonCongratulationUI : public View<UI::CS605_congratulation::com_congratulation> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;

    void SetRewardInfo();
    void PlayOpenTransition() { ui->tra_open->Play(); }
    void GetEvent();

    /// Empty once it has been claimed.
    Ref<CommonCongratulateData> data;
};

class CommonCongratulationUICtrl : public ViewCtrl<CommonCongratulationUI, UICtrlMsg::CongratulationUI_Open,
                                                   UICtrlMsg::CongratulationUI_Close> {};

}  // namespace ProjectApp
