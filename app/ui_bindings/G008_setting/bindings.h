// Generated from assets/ui/G008_setting by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/panel.h"

namespace UI::G008_setting {

class G008_settingBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_setting;
class com_settingContent;

class com_setting : public platform::Panel {
public:
    platform::Ref<G008_setting::com_settingContent> com_settingContent;

    static constexpr const char* URL = "ui://74zzc9txn6fp0";

    static platform::Ref<com_setting> CreateInstance();
    void OnConstructed() override;
};

class com_settingContent : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::Button> btn_bgm;
    platform::Ref<platform::Button> btn_sounds;
    platform::Ref<platform::Button> btn_rateUs;
    platform::Ref<platform::Button> btn_feedback;
    platform::Ref<platform::Button> btn_privacyPolicy;
    platform::Ref<platform::Button> btn_share;

    static constexpr const char* URL = "ui://74zzc9txn6fp7";

    static platform::Ref<com_settingContent> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G008_setting
