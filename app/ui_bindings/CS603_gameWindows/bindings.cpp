// Generated from assets/ui/CS603_gameWindows by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS603_gameWindows/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS603_gameWindows {

void CS603_gameWindowsBinder::BindAll() {
    platform::WidgetFactory::Register<com_gameLoading>(com_gameLoading::URL);
    platform::WidgetFactory::Register<com_buttomStatus>(com_buttomStatus::URL);
    platform::WidgetFactory::Register<com_btnStatus>(com_btnStatus::URL);
    platform::WidgetFactory::Register<com_login>(com_login::URL);
    platform::WidgetFactory::Register<com_gameUpdate>(com_gameUpdate::URL);
    platform::WidgetFactory::Register<com_retry>(com_retry::URL);
    platform::WidgetFactory::Register<com_waterMask>(com_waterMask::URL);
}

platform::Ref<com_gameLoading> com_gameLoading::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_gameLoading").Cast<com_gameLoading>();
}

void com_gameLoading::OnConstructed() {
    platform::Panel::OnConstructed();
    img_loading = ChildAt(0).Cast<platform::Image>();
    tra_loading = TransitionAt(0);
}

platform::Ref<com_buttomStatus> com_buttomStatus::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_buttomStatus").Cast<com_buttomStatus>();
}

void com_buttomStatus::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    btn_cancel = ChildAt(1).Cast<platform::Button>();
    btn_update = ChildAt(2).Cast<platform::Button>();
}

platform::Ref<com_btnStatus> com_btnStatus::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_btnStatus").Cast<com_btnStatus>();
}

void com_btnStatus::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_status = ControllerAt(0);
    btn_retry = ChildAt(0).Cast<platform::Button>();
    btn_help = ChildAt(1).Cast<platform::Button>();
}

platform::Ref<com_login> com_login::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_login").Cast<com_login>();
}

void com_login::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_facebookLogin = ChildAt(2).Cast<platform::Button>();
    btn_googleLogin = ChildAt(3).Cast<platform::Button>();
    btn_close = ChildAt(5).Cast<platform::Button>();
}

platform::Ref<com_gameUpdate> com_gameUpdate::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_gameUpdate").Cast<com_gameUpdate>();
}

void com_gameUpdate::OnConstructed() {
    platform::Panel::OnConstructed();
    com_buttomStatus = ChildAt(3).Cast<CS603_gameWindows::com_buttomStatus>();
}

platform::Ref<com_retry> com_retry::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_retry").Cast<com_retry>();
}

void com_retry::OnConstructed() {
    platform::Panel::OnConstructed();
    text_reconnectStatus = ChildAt(3).Cast<platform::TextField>();
    text_status = ChildAt(4).Cast<platform::TextField>();
    text_time = ChildAt(5).Cast<platform::TextField>();
    com_btnStatus = ChildAt(6).Cast<CS603_gameWindows::com_btnStatus>();
}

platform::Ref<com_waterMask> com_waterMask::CreateInstance() {
    return platform::Package::Create("CS603_gameWindows", "com_waterMask").Cast<com_waterMask>();
}

void com_waterMask::OnConstructed() {
    platform::Panel::OnConstructed();
    text_code = ChildAt(0).Cast<platform::TextField>();
}

}  // namespace UI::CS603_gameWindows
