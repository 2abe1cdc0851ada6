#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/CS603_gameWindows/bindings.h"

namespace ProjectApp {

/// The wait screen. A short wait never shows its spinner, and one that nobody ends ends itself.
class GameLoadingUI : public View<UI::CS603_gameWindows::com_gameLoading> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override;
    void OnClose() override;

    void ShowLoadingEvent();
    void OnCloseEvent() { CtrlCloseUI(); }
};

class GameLoadingUICtrl
    : public ViewCtrl<GameLoadingUI, UICtrlMsg::GameLoadingUI_Open, UICtrlMsg::GameLoadingUI_Close> {
    void AddListener() override;
};

}  // namespace ProjectApp
