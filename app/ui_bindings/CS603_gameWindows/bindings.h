// Generated from assets/ui/CS603_gameWindows by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"

namespace UI::CS603_gameWindows {

class CS603_gameWindowsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_gameLoading;
class com_buttomStatus;
class com_btnStatus;
class com_login;
class com_gameUpdate;
class com_retry;
class com_waterMask;

class com_gameLoading : public platform::Panel {
public:
    platform::Ref<platform::Image> img_loading;
    platform::Ref<platform::Transition> tra_loading;

    static constexpr const char* URL = "ui://06ybtwdrb72qe";

    static platform::Ref<com_gameLoading> CreateInstance();
    void OnConstructed() override;
};

class com_buttomStatus : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<platform::Button> btn_cancel;
    platform::Ref<platform::Button> btn_update;

    static constexpr const char* URL = "ui://06ybtwdrfd20c";
    static constexpr int Showstatus_showMust = 0;
    static constexpr int Showstatus_showNeed = 1;

    static platform::Ref<com_buttomStatus> CreateInstance();
    void OnConstructed() override;
};

class com_btnStatus : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_status;
    platform::Ref<platform::Button> btn_retry;
    platform::Ref<platform::Button> btn_help;

    static constexpr const char* URL = "ui://06ybtwdrum1vd";
    static constexpr int Status_noHelp = 0;
    static constexpr int Status_help = 1;

    static platform::Ref<com_btnStatus> CreateInstance();
    void OnConstructed() override;
};

class com_login : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_facebookLogin;
    platform::Ref<platform::Button> btn_googleLogin;
    platform::Ref<platform::Button> btn_close;

    static constexpr const char* URL = "ui://06ybtwdrunhvf";

    static platform::Ref<com_login> CreateInstance();
    void OnConstructed() override;
};

class com_gameUpdate : public platform::Panel {
public:
    platform::Ref<CS603_gameWindows::com_buttomStatus> com_buttomStatus;

    static constexpr const char* URL = "ui://06ybtwdrwdfo0";

    static platform::Ref<com_gameUpdate> CreateInstance();
    void OnConstructed() override;
};

class com_retry : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_reconnectStatus;
    platform::Ref<platform::TextField> text_status;
    platform::Ref<platform::TextField> text_time;
    platform::Ref<CS603_gameWindows::com_btnStatus> com_btnStatus;

    static constexpr const char* URL = "ui://06ybtwdrwdfo7";

    static platform::Ref<com_retry> CreateInstance();
    void OnConstructed() override;
};

class com_waterMask : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_code;

    static constexpr const char* URL = "ui://06ybtwdrxeq4i";

    static platform::Ref<com_waterMask> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS603_gameWindows
