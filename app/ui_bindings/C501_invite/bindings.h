// Generated from assets/ui/C501_invite by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_input.h"

namespace UI::C501_invite {

class C501_inviteBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_inviteCode;
class com_inviteLink;
class com_invite;
class com_invitedStatus;
class com_referralCodePop;

class com_inviteCode : public platform::Button {
public:
    platform::Ref<platform::Image> imgInvitationCode;
    platform::Ref<platform::TextField> text_invitationCode;
    platform::Ref<platform::Button> btn_copy;

    static constexpr const char* URL = "ui://bkhvv87fmmo11e";

    static platform::Ref<com_inviteCode> CreateInstance();
    void OnConstructed() override;
};

class com_inviteLink : public platform::Button {
public:
    platform::Ref<platform::TextField> text_invitationLink;
    platform::Ref<platform::Button> btn_copy;

    static constexpr const char* URL = "ui://bkhvv87fmmo11f";

    static platform::Ref<com_inviteLink> CreateInstance();
    void OnConstructed() override;
};

class com_invite : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_invitedStatus;
    platform::Ref<C501_invite::com_invitedStatus> com_invitedStatus;
    platform::Ref<platform::Button> btn_wakeUp;
    platform::Ref<C501_invite::com_inviteCode> btn_invitationCode;
    platform::Ref<C501_invite::com_inviteLink> btn_invitationLink;
    platform::Ref<platform::Button> btn_beinvited;
    platform::Ref<platform::Button> btn_shareInvited;
    platform::Ref<platform::TextField> text_friendNumber;
    platform::Ref<platform::TextField> text_invatationRewards;
    platform::Ref<platform::Button> btn_close;

    static constexpr const char* URL = "ui://bkhvv87fmmo1m";
    static constexpr int Invitedstatus_giftOff = 0;
    static constexpr int Invitedstatus_giftOn = 1;

    static platform::Ref<com_invite> CreateInstance();
    void OnConstructed() override;
};

class com_invitedStatus : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_invitedStatus;
    platform::Ref<platform::TextField> text_diamondsNumber;
    platform::Ref<platform::Loader> gld_Diamonds;

    static constexpr const char* URL = "ui://bkhvv87fri1d1z";
    static constexpr int Invitedstatus_giftOff = 0;
    static constexpr int Invitedstatus_giftOn = 1;

    static platform::Ref<com_invitedStatus> CreateInstance();
    void OnConstructed() override;
};

class com_referralCodePop : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_ErrTextShow;
    platform::Ref<platform::TextField> text_err;
    platform::Ref<platform::TextInput> textp_InputCode;
    platform::Ref<platform::Button> btn_inviteGo;
    platform::Ref<platform::TextField> text_invateRewards;
    platform::Ref<platform::Group> gpCom;
    platform::Ref<platform::Button> btn_close;

    static constexpr const char* URL = "ui://bkhvv87frog61v";
    static constexpr int Errtextshow_noErr = 0;
    static constexpr int Errtextshow_haveErr = 1;

    static platform::Ref<com_referralCodePop> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::C501_invite
