// Generated from assets/ui/G004_help by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/G004_help/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::G004_help {

void G004_helpBinder::BindAll() {
    platform::WidgetFactory::Register<com_helpDailyScratch>(com_helpDailyScratch::URL);
    platform::WidgetFactory::Register<com_helpPayScratch>(com_helpPayScratch::URL);
    platform::WidgetFactory::Register<com_helpBuyScratch>(com_helpBuyScratch::URL);
}

platform::Ref<com_helpDailyScratch> com_helpDailyScratch::CreateInstance() {
    return platform::Package::Create("G004_help", "com_helpDailyScratch").Cast<com_helpDailyScratch>();
}

void com_helpDailyScratch::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    gld_card = ChildAt(1).Cast<platform::Loader>();
    step_three = ChildAt(2).Cast<platform::Panel>();
}

platform::Ref<com_helpPayScratch> com_helpPayScratch::CreateInstance() {
    return platform::Package::Create("G004_help", "com_helpPayScratch").Cast<com_helpPayScratch>();
}

void com_helpPayScratch::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
}

platform::Ref<com_helpBuyScratch> com_helpBuyScratch::CreateInstance() {
    return platform::Package::Create("G004_help", "com_helpBuyScratch").Cast<com_helpBuyScratch>();
}

void com_helpBuyScratch::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    text_content = ChildAt(6).Cast<platform::RichTextField>();
}

}  // namespace UI::G004_help
