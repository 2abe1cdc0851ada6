// Generated from assets/ui/G002_pay_scratch by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G002_pay_scratch/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G002_pay_scratch {

void G002_pay_scratchBinder::BindAll() {
    platform::WidgetFactory::Register<com_buy_scratch_page>(com_buy_scratch_page::URL);
    platform::WidgetFactory::Register<com_btn_buy>(com_btn_buy::URL);
    platform::WidgetFactory::Register<com_btn_help>(com_btn_help::URL);
    platform::WidgetFactory::Register<com_buy_num>(com_buy_num::URL);
    platform::WidgetFactory::Register<com_buy_scratch>(com_buy_scratch::URL);
    platform::WidgetFactory::Register<com_pay_scratch_main>(com_pay_scratch_main::URL);
}

platform::Ref<com_buy_scratch_page> com_buy_scratch_page::CreateInstance() {
    return platform::Package::Create("G002_pay_scratch", "com_buy_scratch_page").Cast<com_buy_scratch_page>();
}

void com_buy_scratch_page::OnConstructed() {
    platform::Panel::OnConstructed();
    container = ChildAt(1).Cast<G002_pay_scratch::com_buy_scratch>();
    btn_help = ChildAt(2).Cast<G002_pay_scratch::com_btn_help>();
}

platform::Ref<com_btn_buy> com_btn_buy::CreateInstance() {
    return platform::Package::Create("G002_pay_scratch", "com_btn_buy").Cast<com_btn_buy>();
}

void com_btn_buy::OnConstructed() {
    platform::Button::OnConstructed();
    c1 = ControllerAt(0);
    btn_buy_and_play = ChildAt(0).Cast<platform::Image>();
    text_desc = ChildAt(2).Cast<platform::TextField>();
    text_desc_1 = ChildAt(4).Cast<platform::TextField>();
}

platform::Ref<com_btn_help> com_btn_help::CreateInstance() {
    return platform::Package::Create("G002_pay_scratch", "com_btn_help").Cast<com_btn_help>();
}

void com_btn_help::OnConstructed() {
    platform::Button::OnConstructed();
    btn_help = ChildAt(0).Cast<platform::Image>();
}

platform::Ref<com_buy_num> com_buy_num::CreateInstance() {
    return platform::Package::Create("G002_pay_scratch", "com_buy_num").Cast<com_buy_num>();
}

void com_buy_num::OnConstructed() {
    platform::Panel::OnConstructed();
    text_diamond = ChildAt(3).Cast<platform::TextField>();
}

platform::Ref<com_buy_scratch> com_buy_scratch::CreateInstance() {
    return platform::Package::Create("G002_pay_scratch", "com_buy_scratch").Cast<com_buy_scratch>();
}

void com_buy_scratch::OnConstructed() {
    platform::Panel::OnConstructed();
    com_buy_num = ChildAt(3).Cast<G002_pay_scratch::com_buy_num>();
    com_btn_buy = ChildAt(4).Cast<G002_pay_scratch::com_btn_buy>();
}

platform::Ref<com_pay_scratch_main> com_pay_scratch_main::CreateInstance() {
    return platform::Package::Create("G002_pay_scratch", "com_pay_scratch_main").Cast<com_pay_scratch_main>();
}

void com_pay_scratch_main::OnConstructed() {
    platform::Panel::OnConstructed();
    foo = ChildAt(0).Cast<platform::Loader>();
}

}  // namespace UI::G002_pay_scratch
