/*
 * Connects the buttons of the sign-in pop-up to its controller, which hands the choice to the
 * current channel.
 */
#include "app/shell/screens/login_ui.h"

#include "app/channel/channel.h"

namespace ProjectApp {

void LoginUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS603_gameWindows",
            .assetName = "com_login",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void LoginUI::OnOpenBefore(const Arg&) {
    ui->btn_facebookLogin->onClick.Add(ctrl, &LoginUICtrl::OnFaceBooKLogin);
    ui->btn_googleLogin->onClick.Add(ctrl, &LoginUICtrl::OnGoogleLogin);
    ui->btn_close->onClick.Add(ctrl, &LoginUICtrl::CloseUI);
}

void LoginUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, &LoginUICtrl::CloseUI);
}

// Only starts the channel's login. The pop-up stays open until BindLoginTokenFinish arrives, the
// close button is pressed or C_CloseLoginUI is dispatched.
void LoginUICtrl::OnFaceBooKLogin() {
    Channel::Current()->facebookLogin();
}

void LoginUICtrl::OnGoogleLogin() {
    Channel::Current()->googleLogin();
}

}  // namespace ProjectApp
