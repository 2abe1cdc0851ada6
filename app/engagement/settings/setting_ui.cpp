/*
 * Runs the settings pop-up: the view binds its buttons before opening and sets the two audio
 * switches at opening. Most taps go to the controller, which passes the change or request on to a
 * shared manager, a UI message or the device, and then sends a statistic event. The controller
 * keeps no settings of its own.
 */
#include "app/engagement/settings/setting_ui.h"

#include "app/channel/channel.h"
#include "app/channel/channel_mgr.h"
#include "app/engagement/invite/invited_wake_up_global.h"
#include "app/shell/common/common_global.h"
#include "framework/content/media/audio_mgr.h"
#include "platform/engine/device.h"

namespace ProjectApp {

void SettingUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G008_setting",
            .assetName = "com_setting",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void SettingUI::InitUICom() {
    const auto content = ui->com_settingContent;
    // The lambda asks the button for its state at the moment of the tap, so SoundEvent gets the
    // current position and not the one at binding time.
    content->btn_sounds->onClick.Add(
        this, [this] { ctrl->SoundEvent(ui->com_settingContent->btn_sounds->IsSelected()); });
    content->btn_bgm->onClick.Add(
        this, [this] { ctrl->MusicEvent(ui->com_settingContent->btn_bgm->IsSelected()); });
    content->btn_rateUs->onClick.Add(ctrl, &SettingUICtrl::RateUsEvent);
    content->btn_feedback->onClick.Add([] { Channel::Current()->feedback(""); });
    content->btn_privacyPolicy->onClick.Add(ctrl, &SettingUICtrl::PrivacyPolicyEvent);
    content->btn_share->onClick.Add(ctrl, &SettingUICtrl::ShareEvent);
    CloseButtonOf(content->com_bg)->onClick.Add(ctrl, &SettingUICtrl::CloseUI);
}

void SettingUI::InitUIStatus() {
    // The switches are set from AudioMgr at each opening, so they show what is in force and not
    // what the widgets last held.
    ui->com_settingContent->btn_sounds->SetSelected(AudioMgr::Instance()->IsOpenEffect());
    ui->com_settingContent->btn_bgm->SetSelected(AudioMgr::Instance()->IsOpenBGM());
}

void SettingUICtrl::AddListener() {
    // A second way in, besides the SettingUI_Open message named in the class declaration.
    Listen(ctrlDispatcher, CtrlMsg::OpenSetting, &SettingUICtrl::OpenUI);
}

void SettingUICtrl::SoundEvent(bool isOn) {
    // The status is passed as a number, 1 for on and 0 for off; the event name follows the same
    // flag.
    CommonGlobal::Instance()->SetSoundStatus(isOn ? 1 : 0);
    ChannelMgr::Instance()->SendStatisticEvent(isOn ? "setting_sound_open" : "setting_sound_close");
}

void SettingUICtrl::MusicEvent(bool isOn) {
    CommonGlobal::Instance()->SetMusicStatus(isOn ? 1 : 0);
    ChannelMgr::Instance()->SendStatisticEvent(isOn ? "setting_bgm_open" : "setting_bgm_close");
}

void SettingUICtrl::RateUsEvent() {
    // Settings does not close itself here; it only asks for the rating pop-up.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenRateUsUI);
    ChannelMgr::Instance()->SendStatisticEvent("setting_rate");
}

void SettingUICtrl::FeedBackEvent() {
    uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenFeedBackUI);
    ChannelMgr::Instance()->SendStatisticEvent("setting_feedback");
}

void SettingUICtrl::PrivacyPolicyEvent() {
    Device::OpenUrl(GameConst::PrivacyPolicyLink());
    ChannelMgr::Instance()->SendStatisticEvent("setting_privacy");
}

void SettingUICtrl::ShareEvent() {
    ChannelMgr::Instance()->Share(InvitedWakeUpGlobal::Instance()->InvitedCode(), true);
    ChannelMgr::Instance()->SendStatisticEvent("setting_share");
}

}  // namespace ProjectApp
