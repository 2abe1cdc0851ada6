// Generated from assets/ui/CS605_congratulation by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS605_congratulation/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS605_congratulation {

void CS605_congratulationBinder::BindAll() {
    platform::WidgetFactory::Register<com_congratulation>(com_congratulation::URL);
    platform::WidgetFactory::Register<btn_get>(btn_get::URL);
}

platform::Ref<com_congratulation> com_congratulation::CreateInstance() {
    return platform::Package::Create("CS605_congratulation", "com_congratulation").Cast<com_congratulation>();
}

void com_congratulation::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_get = ChildAt(3).Cast<CS605_congratulation::btn_get>();
    text_content = ChildAt(4).Cast<platform::TextField>();
    gld_reward = ChildAt(5).Cast<platform::Loader>();
    tra_open = TransitionAt(0);
    t1 = TransitionAt(1);
}

platform::Ref<btn_get> btn_get::CreateInstance() {
    return platform::Package::Create("CS605_congratulation", "btn_get").Cast<btn_get>();
}

void btn_get::OnConstructed() {
    platform::Button::OnConstructed();
    tittle = ChildAt(1).Cast<platform::TextField>();
}

}  // namespace UI::CS605_congratulation
