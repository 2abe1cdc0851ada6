// Generated from assets/ui/CS606_sprintActivity by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS606_sprintActivity/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS606_sprintActivity {

void CS606_sprintActivityBinder::BindAll() {
    platform::WidgetFactory::Register<com_box>(com_box::URL);
    platform::WidgetFactory::Register<com_sprintActivity>(com_sprintActivity::URL);
    platform::WidgetFactory::Register<com_sprintActivityList>(com_sprintActivityList::URL);
}

platform::Ref<com_box> com_box::CreateInstance() {
    return platform::Package::Create("CS606_sprintActivity", "com_box").Cast<com_box>();
}

void com_box::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_activityIcon = ChildAt(1).Cast<platform::Loader>();
}

platform::Ref<com_sprintActivity> com_sprintActivity::CreateInstance() {
    return platform::Package::Create("CS606_sprintActivity", "com_sprintActivity").Cast<com_sprintActivity>();
}

void com_sprintActivity::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(4).Cast<platform::Button>();
    list_activity = ChildAt(5).Cast<platform::List>();
}

platform::Ref<com_sprintActivityList> com_sprintActivityList::CreateInstance() {
    return platform::Package::Create("CS606_sprintActivity", "com_sprintActivityList").Cast<com_sprintActivityList>();
}

void com_sprintActivityList::OnConstructed() {
    platform::Panel::OnConstructed();
    text_acitivityIntroduce = ChildAt(1).Cast<platform::TextField>();
    btn_letGo = ChildAt(2).Cast<platform::Button>();
    com_box = ChildAt(3).Cast<CS606_sprintActivity::com_box>();
    text_downTime = ChildAt(4).Cast<platform::TextField>();
}

}  // namespace UI::CS606_sprintActivity
