// Generated from assets/ui/C501_invite by tools/generate_bindings.py. Do not edit.
// clang-format off
#include "app/ui_bindings/C501_invite/bindings.h"

#include "platform/toolkit/package.h"

namespace UI::C501_invite {

void C501_inviteBinder::BindAll() {
    platform::WidgetFactory::Register<com_inviteCode>(com_inviteCode::URL);
    platform::WidgetFactory::Register<com_inviteLink>(com_inviteLink::URL);
    platform::WidgetFactory::Register<com_invite>(com_invite::URL);
    platform::WidgetFactory::Register<com_invitedStatus>(com_invitedStatus::URL);
    platform::WidgetFactory::Register<com_referralCodePop>(com_referralCodePop::URL);
}

platform::Ref<com_inviteCode> com_inviteCode::CreateInstance() {
    return platform::Package::Create("C501_invite", "com_inviteCode").Cast<com_inviteCode>();
}

void com_inviteCode::OnConstructed() {
    platform::Button::OnConstructed();
    imgInvitationCode = ChildAt(0).Cast<platform::Image>();
    text_invitationCode = ChildAt(1).Cast<platform::TextField>();
    btn_copy = ChildAt(2).Cast<platform::Button>();
}

platform::Ref<com_inviteLink> com_inviteLink::CreateInstance() {
    return platform::Package::Create("C501_invite", "com_inviteLink").Cast<com_inviteLink>();
}

void com_inviteLink::OnConstructed() {
    platform::Button::OnConstructed();
    text_invitationLink = ChildAt(1).Cast<platform::TextField>();
    btn_copy = ChildAt(2).Cast<platform::Button>();
}

platform::Ref<com_invite> com_invite::CreateInstance() {
    return platform::Package::Create("C501_invite", "com_invite").Cast<com_invite>();
}

void com_invite::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_invitedStatus = ControllerAt(0);
    com_invitedStatus = ChildAt(5).Cast<C501_invite::com_invitedStatus>();
    btn_wakeUp = ChildAt(10).Cast<platform::Button>();
    btn_invitationCode = ChildAt(11).Cast<C501_invite::com_inviteCode>();
    btn_invitationLink = ChildAt(12).Cast<C501_invite::com_inviteLink>();
    btn_beinvited = ChildAt(15).Cast<platform::Button>();
    btn_shareInvited = ChildAt(16).Cast<platform::Button>();
    text_friendNumber = ChildAt(23).Cast<platform::TextField>();
    text_invatationRewards = ChildAt(24).Cast<platform::TextField>();
    btn_close = ChildAt(27).Cast<platform::Button>();
}

platform::Ref<com_invitedStatus> com_invitedStatus::CreateInstance() {
    return platform::Package::Create("C501_invite", "com_invitedStatus").Cast<com_invitedStatus>();
}

void com_invitedStatus::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_invitedStatus = ControllerAt(0);
    text_diamondsNumber = ChildAt(0).Cast<platform::TextField>();
    gld_Diamonds = ChildAt(1).Cast<platform::Loader>();
}

platform::Ref<com_referralCodePop> com_referralCodePop::CreateInstance() {
    return platform::Package::Create("C501_invite", "com_referralCodePop").Cast<com_referralCodePop>();
}

void com_referralCodePop::OnConstructed() {
    platform::Panel::OnConstructed();
    cont_ErrTextShow = ControllerAt(0);
    text_err = ChildAt(7).Cast<platform::TextField>();
    textp_InputCode = ChildAt(8).Cast<platform::TextInput>();
    btn_inviteGo = ChildAt(9).Cast<platform::Button>();
    text_invateRewards = ChildAt(11).Cast<platform::TextField>();
    gpCom = ChildAt(12).Cast<platform::Group>();
    btn_close = ChildAt(13).Cast<platform::Button>();
}

}  // namespace UI::C501_invite
