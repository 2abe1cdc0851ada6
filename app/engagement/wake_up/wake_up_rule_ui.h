/*
 * Pairs a view that configures its window and wires up its buttons with a controller bound to one
 * opening and one closing message.
 */
#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/C502_wakeUp/bindings.h"

namespace ProjectApp {

/// Explains wake-ups; the text is the package's.
class WakeUpRuleUI : public View<UI::C502_wakeUp::com_rulePop> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
};

class WakeUpRuleUICtrl
    : public ViewCtrl<WakeUpRuleUI, UICtrlMsg::C_OpenWakeUpRuleUI, UICtrlMsg::C_CloseWakeUpRuleUI> {};

}  // namespace ProjectApp
