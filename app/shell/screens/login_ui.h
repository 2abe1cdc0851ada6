#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/CS603_gameWindows/bindings.h"

namespace ProjectApp {

class LoginUICtrl;

/// The sign-in pop-up. Any result from the host closes it.
class LoginUI : public View<UI::CS603_gameWindows::com_login, LoginUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
};

class LoginUICtrl : public ViewCtrl<LoginUI, UICtrlMsg::C_OpenLoginUI, UICtrlMsg::C_CloseLoginUI> {
public:
    void OnFaceBooKLogin();
    void OnGoogleLogin();

private:
    void AddListener() override;
};

}  // namespace ProjectApp
