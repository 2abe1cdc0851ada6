// Generated from assets/ui/CS609_basicInfo by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/CS609_basicInfo/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::CS609_basicInfo {

void CS609_basicInfoBinder::BindAll() {
    platform::WidgetFactory::Register<com_titleInfo>(com_titleInfo::URL);
    platform::WidgetFactory::Register<com_propertyInfo>(com_propertyInfo::URL);
    platform::WidgetFactory::Register<com_basicInfo>(com_basicInfo::URL);
}

platform::Ref<com_titleInfo> com_titleInfo::CreateInstance() {
    return platform::Package::Create("CS609_basicInfo", "com_titleInfo").Cast<com_titleInfo>();
}

void com_titleInfo::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_uiStatus = ControllerAt(0);
    img_diamonds = ChildAt(2).Cast<platform::Image>();
    btn_diamond = ChildAt(3).Cast<platform::Button>();
    text_diamond = ChildAt(4).Cast<platform::TextField>();
    group_diamond = ChildAt(5).Cast<platform::Group>();
    text_symol = ChildAt(7).Cast<platform::TextField>();
    text_cash = ChildAt(8).Cast<platform::TextField>();
    btn_cash = ChildAt(9).Cast<platform::Button>();
    group_cash = ChildAt(10).Cast<platform::Group>();
    btn_back = ChildAt(11).Cast<platform::Button>();
    text_title = ChildAt(12).Cast<platform::TextField>();
}

platform::Ref<com_propertyInfo> com_propertyInfo::CreateInstance() {
    return platform::Package::Create("CS609_basicInfo", "com_propertyInfo").Cast<com_propertyInfo>();
}

void com_propertyInfo::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_uiStatus = ControllerAt(0);
    cont_RedeemTitle = ControllerAt(1);
    cont_cardExpire = ControllerAt(2);
    img_diamonds = ChildAt(3).Cast<platform::Image>();
    btn_diamond = ChildAt(4).Cast<platform::Button>();
    text_diamond = ChildAt(5).Cast<platform::TextField>();
    btn_redeemTitle = ChildAt(6).Cast<platform::Button>();
    group_diamond = ChildAt(7).Cast<platform::Group>();
    text_symol = ChildAt(9).Cast<platform::TextField>();
    text_cash = ChildAt(10).Cast<platform::TextField>();
    btn_cash = ChildAt(11).Cast<platform::Button>();
    group_cash = ChildAt(12).Cast<platform::Group>();
    text_cardDownTime = ChildAt(13).Cast<platform::TextField>();
}

platform::Ref<com_basicInfo> com_basicInfo::CreateInstance() {
    return platform::Package::Create("CS609_basicInfo", "com_basicInfo").Cast<com_basicInfo>();
}

void com_basicInfo::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_showStatus = ControllerAt(0);
    com_Info = ChildAt(0).Cast<CS609_basicInfo::com_propertyInfo>();
    com_titleInfo = ChildAt(1).Cast<CS609_basicInfo::com_titleInfo>();
}

}  // namespace UI::CS609_basicInfo
