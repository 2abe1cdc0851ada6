// Generated from assets/ui/G003_daily_scratch by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G003_daily_scratch/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G003_daily_scratch {

void G003_daily_scratchBinder::BindAll() {
    platform::WidgetFactory::Register<com_btn_help>(com_btn_help::URL);
    platform::WidgetFactory::Register<com_daily_scratch>(com_daily_scratch::URL);
    platform::WidgetFactory::Register<com_box_item>(com_box_item::URL);
}

platform::Ref<com_btn_help> com_btn_help::CreateInstance() {
    return platform::Package::Create("G003_daily_scratch", "com_btn_help").Cast<com_btn_help>();
}

void com_btn_help::OnConstructed() {
    platform::Button::OnConstructed();
    btn_help = ChildAt(0).Cast<platform::Image>();
}

platform::Ref<com_daily_scratch> com_daily_scratch::CreateInstance() {
    return platform::Package::Create("G003_daily_scratch", "com_daily_scratch").Cast<com_daily_scratch>();
}

void com_daily_scratch::OnConstructed() {
    platform::Panel::OnConstructed();
    text_reward = ChildAt(3).Cast<platform::TextField>();
    winContainer = ChildAt(4).Cast<platform::Group>();
    btn_help = ChildAt(5).Cast<G003_daily_scratch::com_btn_help>();
}

platform::Ref<com_box_item> com_box_item::CreateInstance() {
    return platform::Package::Create("G003_daily_scratch", "com_box_item").Cast<com_box_item>();
}

void com_box_item::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_select = ControllerAt(0);
    gld_icon = ChildAt(0).Cast<platform::Loader>();
}

}  // namespace UI::G003_daily_scratch
