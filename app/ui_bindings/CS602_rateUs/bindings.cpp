// Generated from assets/ui/CS602_rateUs by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS602_rateUs/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS602_rateUs {

void CS602_rateUsBinder::BindAll() {
    platform::WidgetFactory::Register<com_feedBack>(com_feedBack::URL);
    platform::WidgetFactory::Register<com_fullRate>(com_fullRate::URL);
    platform::WidgetFactory::Register<com_rateUs>(com_rateUs::URL);
    platform::WidgetFactory::Register<btn_star>(btn_star::URL);
}

platform::Ref<com_feedBack> com_feedBack::CreateInstance() {
    return platform::Package::Create("CS602_rateUs", "com_feedBack").Cast<com_feedBack>();
}

void com_feedBack::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    btn_feedback = ChildAt(3).Cast<platform::Button>();
}

platform::Ref<com_fullRate> com_fullRate::CreateInstance() {
    return platform::Package::Create("CS602_rateUs", "com_fullRate").Cast<com_fullRate>();
}

void com_fullRate::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    btn_rateUs = ChildAt(2).Cast<platform::Button>();
}

platform::Ref<com_rateUs> com_rateUs::CreateInstance() {
    return platform::Package::Create("CS602_rateUs", "com_rateUs").Cast<com_rateUs>();
}

void com_rateUs::OnConstructed() {
    platform::Panel::OnConstructed();
    com_bg = ChildAt(0).Cast<platform::Panel>();
    list_star = ChildAt(3).Cast<platform::List>();
}

platform::Ref<btn_star> btn_star::CreateInstance() {
    return platform::Package::Create("CS602_rateUs", "btn_star").Cast<btn_star>();
}

void btn_star::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_starStatus = ControllerAt(0);
}

}  // namespace UI::CS602_rateUs
