// Generated from assets/ui/G103_gamePopups by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G103_gamePopups/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G103_gamePopups {

void G103_gamePopupsBinder::BindAll() {
    platform::WidgetFactory::Register<com_logout>(com_logout::URL);
}

platform::Ref<com_logout> com_logout::CreateInstance() {
    return platform::Package::Create("G103_gamePopups", "com_logout").Cast<com_logout>();
}

void com_logout::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_debris = ControllerAt(0);
    text_title = ChildAt(2).Cast<platform::TextField>();
    btn_claim = ChildAt(3).Cast<platform::Button>();
    gld_debris1 = ChildAt(4).Cast<platform::Loader>();
    gld_debris2 = ChildAt(5).Cast<platform::Loader>();
    gld_debris3 = ChildAt(6).Cast<platform::Loader>();
}

}  // namespace UI::G103_gamePopups
