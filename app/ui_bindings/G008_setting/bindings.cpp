// Generated from assets/ui/G008_setting by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G008_setting/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G008_setting {

void G008_settingBinder::BindAll() {
    platform::WidgetFactory::Register<com_setting>(com_setting::URL);
    platform::WidgetFactory::Register<com_settingContent>(com_settingContent::URL);
}

platform::Ref<com_setting> com_setting::CreateInstance() {
    return platform::Package::Create("G008_setting", "com_setting").Cast<com_setting>();
}

void com_setting::OnConstructed() {
    platform::Panel::OnConstructed();
    com_settingContent = ChildAt(0).Cast<G008_setting::com_settingContent>();
}

platform::Ref<com_settingContent> com_settingContent::CreateInstance() {
    return platform::Package::Create("G008_setting", "com_settingContent").Cast<com_settingContent>();
}

void com_settingContent::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    btn_bgm = ChildAt(4).Cast<platform::Button>();
    btn_sounds = ChildAt(7).Cast<platform::Button>();
    btn_rateUs = ChildAt(8).Cast<platform::Button>();
    btn_feedback = ChildAt(9).Cast<platform::Button>();
    btn_privacyPolicy = ChildAt(10).Cast<platform::Button>();
    btn_share = ChildAt(11).Cast<platform::Button>();
}

}  // namespace UI::G008_setting
