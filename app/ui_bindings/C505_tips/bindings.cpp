// Generated from assets/ui/C505_tips by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/C505_tips/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::C505_tips {

void C505_tipsBinder::BindAll() {
    platform::WidgetFactory::Register<com_tipContent>(com_tipContent::URL);
    platform::WidgetFactory::Register<com_tips>(com_tips::URL);
}

platform::Ref<com_tipContent> com_tipContent::CreateInstance() {
    return platform::Package::Create("C505_tips", "com_tipContent").Cast<com_tipContent>();
}

void com_tipContent::OnConstructed() {
    platform::Panel::OnConstructed();
    text_content = ChildAt(1).Cast<platform::TextField>();
    tra_rise = TransitionAt(0);
}

platform::Ref<com_tips> com_tips::CreateInstance() {
    return platform::Package::Create("C505_tips", "com_tips").Cast<com_tips>();
}

void com_tips::OnConstructed() {
    platform::Panel::OnConstructed();
    com_tipContent = ChildAt(0).Cast<C505_tips::com_tipContent>();
}

}  // namespace UI::C505_tips
