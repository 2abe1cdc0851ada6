#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/C505_tips/bindings.h"

namespace ProjectApp {

/// A line of text that rises and goes. It opens with the text.
class TipsUI : public View<UI::C505_tips::com_tips> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override { InitAni(); }
    void OnOpen(const Arg& text) override;

    void InitAni();
    void SetTipsContent(const std::string& text);
};

/// Any number of tips can be on show; each closes itself.
class TipsUICtrl : public ViewCtrl<TipsUI, UICtrlMsg::C_OpenTipsUI, UICtrlMsg::C_CloseTipsUI> {
public:
    void OpenUI(const Arg& args = {}) override { OpenAnother(args); }
};

}  // namespace ProjectApp
