// Generated from assets/ui/G005_knocking_eggs by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G005_knocking_eggs/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G005_knocking_eggs {

void G005_knocking_eggsBinder::BindAll() {
    platform::WidgetFactory::Register<com_golden_egg>(com_golden_egg::URL);
    platform::WidgetFactory::Register<com_reward>(com_reward::URL);
    platform::WidgetFactory::Register<com_golden_egg_view>(com_golden_egg_view::URL);
    platform::WidgetFactory::Register<com_big_egg>(com_big_egg::URL);
    platform::WidgetFactory::Register<com_golden_eggs>(com_golden_eggs::URL);
}

platform::Ref<com_golden_egg> com_golden_egg::CreateInstance() {
    return platform::Package::Create("G005_knocking_eggs", "com_golden_egg").Cast<com_golden_egg>();
}

void com_golden_egg::OnConstructed() {
    platform::Panel::OnConstructed();
    com_eggs = ChildAt(0).Cast<G005_knocking_eggs::com_golden_egg_view>();
}

platform::Ref<com_reward> com_reward::CreateInstance() {
    return platform::Package::Create("G005_knocking_eggs", "com_reward").Cast<com_reward>();
}

void com_reward::OnConstructed() {
    platform::Button::OnConstructed();
    text_reward = ChildAt(1).Cast<platform::TextField>();
    gld_reward = ChildAt(2).Cast<platform::Loader>();
}

platform::Ref<com_golden_egg_view> com_golden_egg_view::CreateInstance() {
    return platform::Package::Create("G005_knocking_eggs", "com_golden_egg_view").Cast<com_golden_egg_view>();
}

void com_golden_egg_view::OnConstructed() {
    platform::Panel::OnConstructed();
    list_eggs = ChildAt(1).Cast<platform::List>();
    list_reward = ChildAt(2).Cast<platform::List>();
}

platform::Ref<com_big_egg> com_big_egg::CreateInstance() {
    return platform::Package::Create("G005_knocking_eggs", "com_big_egg").Cast<com_big_egg>();
}

void com_big_egg::OnConstructed() {
    platform::Panel::OnConstructed();
    gld_egg = ChildAt(0).Cast<platform::Loader>();
    gld_ribbon = ChildAt(1).Cast<platform::Loader>();
    gg_skeleton = ChildAt(2).Cast<platform::Shape>();
    gg_smash = ChildAt(3).Cast<platform::Shape>();
}

platform::Ref<com_golden_eggs> com_golden_eggs::CreateInstance() {
    return platform::Package::Create("G005_knocking_eggs", "com_golden_eggs").Cast<com_golden_eggs>();
}

void com_golden_eggs::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_eggs = ControllerAt(0);
    gld_egg = ChildAt(0).Cast<platform::Loader>();
    gld_ribbon = ChildAt(1).Cast<platform::Loader>();
    gg_skeleton = ChildAt(2).Cast<platform::Shape>();
    gg_smash = ChildAt(3).Cast<platform::Shape>();
}

}  // namespace UI::G005_knocking_eggs
