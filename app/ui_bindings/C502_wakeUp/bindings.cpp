// Generated from assets/ui/C502_wakeUp by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/C502_wakeUp/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::C502_wakeUp {

void C502_wakeUpBinder::BindAll() {
    platform::WidgetFactory::Register<btn_needHelp>(btn_needHelp::URL);
    platform::WidgetFactory::Register<com_rulePop>(com_rulePop::URL);
    platform::WidgetFactory::Register<com_wakeUp>(com_wakeUp::URL);
    platform::WidgetFactory::Register<com_wakeUpItem>(com_wakeUpItem::URL);
}

platform::Ref<btn_needHelp> btn_needHelp::CreateInstance() {
    return platform::Package::Create("C502_wakeUp", "btn_needHelp").Cast<btn_needHelp>();
}

void btn_needHelp::OnConstructed() {
    platform::Button::OnConstructed();
    textNeedHelp = ChildAt(0).Cast<platform::RichTextField>();
}

platform::Ref<com_rulePop> com_rulePop::CreateInstance() {
    return platform::Package::Create("C502_wakeUp", "com_rulePop").Cast<com_rulePop>();
}

void com_rulePop::OnConstructed() {
    platform::Panel::OnConstructed();
    btn_close = ChildAt(3).Cast<platform::Button>();
    rtext_ruleContent = ChildAt(5).Cast<platform::RichTextField>();
    gpCom = ChildAt(6).Cast<platform::Group>();
}

platform::Ref<com_wakeUp> com_wakeUp::CreateInstance() {
    return platform::Package::Create("C502_wakeUp", "com_wakeUp").Cast<com_wakeUp>();
}

void com_wakeUp::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_friendIsNull = ControllerAt(0);
    btn_close = ChildAt(3).Cast<platform::Button>();
    bgListTitle = ChildAt(6).Cast<platform::Image>();
    list_friendList = ChildAt(12).Cast<platform::List>();
    btn_invited = ChildAt(14).Cast<platform::Button>();
    text_allFriends = ChildAt(18).Cast<platform::TextField>();
    text_activedNumber = ChildAt(21).Cast<platform::TextField>();
    text_receivedReward = ChildAt(24).Cast<platform::TextField>();
    text_pendingReward = ChildAt(28).Cast<platform::TextField>();
    btn_free = ChildAt(31).Cast<platform::Button>();
    btn_needHelp = ChildAt(32).Cast<C502_wakeUp::btn_needHelp>();
}

platform::Ref<com_wakeUpItem> com_wakeUpItem::CreateInstance() {
    return platform::Package::Create("C502_wakeUp", "com_wakeUpItem").Cast<com_wakeUpItem>();
}

void com_wakeUpItem::OnConstructed() {
    platform::Panel::OnConstructed();
    text_total = ChildAt(1).Cast<platform::TextField>();
    text_pending = ChildAt(3).Cast<platform::TextField>();
    gld_head = ChildAt(6).Cast<platform::Loader>();
    text_playerName = ChildAt(7).Cast<platform::TextField>();
}

}  // namespace UI::C502_wakeUp
