// Generated from assets/ui/CS608_loading by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS608_loading/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS608_loading {

void CS608_loadingBinder::BindAll() {
    platform::WidgetFactory::Register<com_loading>(com_loading::URL);
}

platform::Ref<com_loading> com_loading::CreateInstance() {
    return platform::Package::Create("CS608_loading", "com_loading").Cast<com_loading>();
}

void com_loading::OnConstructed() {
    platform::Panel::OnConstructed();
    pb_loading = ChildAt(1).Cast<platform::ProgressBar>();
    text_severStatus = ChildAt(2).Cast<platform::TextField>();
}

}  // namespace UI::CS608_loading
