/*
 * Opens an overlay at Game_Start and writes the code from InvitedWakeUpGlobal on it.
 */
#include "app/shell/screens/water_mask_ui.h"

#include "app/engagement/invite/invited_wake_up_global.h"

namespace ProjectApp {

void WaterMaskUI::SetUIInfo(UIInfo& info) {
    info = {
        .packageName = "CS603_gameWindows", .assetName = "com_waterMask", .layerType = UILayerType::System};
}

// The code is read once per opening; a later change does not reach an overlay that is already up.
void WaterMaskUI::OnOpen(const Arg&) {
    ui->text_code->SetText(InvitedWakeUpGlobal::Instance()->InvitedCode());
}

void WaterMaskUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &WaterMaskUICtrl::OpenUI);
}

}  // namespace ProjectApp
