// Generated from assets/ui/CS604_checkIn by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS604_checkIn/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS604_checkIn {

void CS604_checkInBinder::BindAll() {
    platform::WidgetFactory::Register<com_map>(com_map::URL);
    platform::WidgetFactory::Register<com_bottomStatus>(com_bottomStatus::URL);
    platform::WidgetFactory::Register<com_checkIn>(com_checkIn::URL);
    platform::WidgetFactory::Register<com_box>(com_box::URL);
    platform::WidgetFactory::Register<com_reward>(com_reward::URL);
    platform::WidgetFactory::Register<btn_get>(btn_get::URL);
}

platform::Ref<com_map> com_map::CreateInstance() {
    return platform::Package::Create("CS604_checkIn", "com_map").Cast<com_map>();
}

void com_map::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    com_box0 = ChildAt(2).Cast<CS604_checkIn::com_box>();
    com_box1 = ChildAt(3).Cast<CS604_checkIn::com_box>();
    com_box2 = ChildAt(4).Cast<CS604_checkIn::com_box>();
    com_box3 = ChildAt(5).Cast<CS604_checkIn::com_box>();
    com_box4 = ChildAt(6).Cast<CS604_checkIn::com_box>();
    com_box5 = ChildAt(7).Cast<CS604_checkIn::com_box>();
    com_box6 = ChildAt(8).Cast<CS604_checkIn::com_box>();
}

platform::Ref<com_bottomStatus> com_bottomStatus::CreateInstance() {
    return platform::Package::Create("CS604_checkIn", "com_bottomStatus").Cast<com_bottomStatus>();
}

void com_bottomStatus::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_lastDay = ControllerAt(0);
    text_todayReward = ChildAt(3).Cast<platform::TextField>();
    btn_get = ChildAt(4).Cast<CS604_checkIn::btn_get>();
    gp_today = ChildAt(5).Cast<platform::Group>();
    text_tomorrowReward = ChildAt(10).Cast<platform::TextField>();
    gp_tomorrow = ChildAt(11).Cast<platform::Group>();
}

platform::Ref<com_checkIn> com_checkIn::CreateInstance() {
    return platform::Package::Create("CS604_checkIn", "com_checkIn").Cast<com_checkIn>();
}

void com_checkIn::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(3).Cast<platform::Button>();
    pb_bar = ChildAt(6).Cast<platform::ProgressBar>();
    text_progress = ChildAt(7).Cast<platform::TextField>();
    com_map = ChildAt(8).Cast<CS604_checkIn::com_map>();
    com_bottomStatus = ChildAt(9).Cast<CS604_checkIn::com_bottomStatus>();
}

platform::Ref<com_box> com_box::CreateInstance() {
    return platform::Package::Create("CS604_checkIn", "com_box").Cast<com_box>();
}

void com_box::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    text_diamondNum = ChildAt(4).Cast<platform::TextField>();
    text_day = ChildAt(5).Cast<platform::TextField>();
}

platform::Ref<com_reward> com_reward::CreateInstance() {
    return platform::Package::Create("CS604_checkIn", "com_reward").Cast<com_reward>();
}

void com_reward::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_day = ChildAt(2).Cast<platform::Loader>();
}

platform::Ref<btn_get> btn_get::CreateInstance() {
    return platform::Package::Create("CS604_checkIn", "btn_get").Cast<btn_get>();
}

void btn_get::OnConstructed() {
    platform::Button::OnConstructed();
    cont_btnStatus = ControllerAt(0);
}

}  // namespace UI::CS604_checkIn
