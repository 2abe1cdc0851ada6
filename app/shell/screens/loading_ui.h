#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/CS608_loading/bindings.h"

namespace ProjectApp {

/// The loading screen and its bar.
class LoadingUI : public View<UI::CS608_loading::com_loading> {
public:
    using View::View;

    /// Moves the bar to a value from 0 to 100.
    void SetLoading(int value) { SetLoadingValue(value, 0.3f); }
    void SetLoadingValue(int value, float duration, Action<> callback = {});

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpen(const Arg&) override { SetSeverStatus(); }
    void SetSeverStatus();
};

/// Also brings up the reconnect screen when a download of the tables takes too long.
class LoadingUICtrl : public ViewCtrl<LoadingUI, UICtrlMsg::Ctrl_LoadingOpen, UICtrlMsg::Ctrl_LoadingClose> {
    void AddListener() override;

    void SetLoadingValue(const Arg& args);
    void SetConfigInitFailed();
    void AddDownTimeEvent();
    void RemoveDownTimeEvent();
    void OpenReconnectUI();
};

}  // namespace ProjectApp
