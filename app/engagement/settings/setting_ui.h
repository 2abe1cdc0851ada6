#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/G008_setting/bindings.h"

namespace ProjectApp {

class SettingUICtrl;

/// The switches of sound and music, and the ways to rate, write in and share.
class SettingUI : public View<UI::G008_setting::com_setting, SettingUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override { InitUICom(); }
    void OnOpen(const Arg&) override { InitUIStatus(); }

    void InitUICom();
    void InitUIStatus();
};

class SettingUICtrl : public ViewCtrl<SettingUI, UICtrlMsg::SettingUI_Open, UICtrlMsg::SettingUI_Close> {
public:
    void SoundEvent(bool isOn);
    void MusicEvent(bool isOn);
    void RateUsEvent();
    /// By way of the feedback pop-up; the view's own button goes straight to the mail.
    void FeedBackEvent();
    void PrivacyPolicyEvent();
    void ShareEvent();

private:
    void AddListener() override;
};

}  // namespace ProjectApp
