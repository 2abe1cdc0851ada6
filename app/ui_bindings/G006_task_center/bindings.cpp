// Generated from assets/ui/G006_task_center by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G006_task_center/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G006_task_center {

void G006_task_centerBinder::BindAll() {
    platform::WidgetFactory::Register<com_taskCenter>(com_taskCenter::URL);
    platform::WidgetFactory::Register<com_task_item>(com_task_item::URL);
}

platform::Ref<com_taskCenter> com_taskCenter::CreateInstance() {
    return platform::Package::Create("G006_task_center", "com_taskCenter").Cast<com_taskCenter>();
}

void com_taskCenter::OnConstructed() {
    platform::Panel::OnConstructed();
    gg_bg = ChildAt(0).Cast<platform::Image>();
    list_task = ChildAt(1).Cast<platform::List>();
}

platform::Ref<com_task_item> com_task_item::CreateInstance() {
    return platform::Package::Create("G006_task_center", "com_task_item").Cast<com_task_item>();
}

void com_task_item::OnConstructed() {
    platform::Button::OnConstructed();
    text_taskName = ChildAt(1).Cast<platform::TextField>();
    gld_task = ChildAt(2).Cast<platform::Loader>();
    rtext_taskDes = ChildAt(3).Cast<platform::RichTextField>();
    img_btn = ChildAt(4).Cast<platform::Image>();
    text_action = ChildAt(5).Cast<platform::TextField>();
}

}  // namespace UI::G006_task_center
