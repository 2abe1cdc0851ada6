// Generated from assets/ui/CS604_checkIn by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/text_field.h"

namespace UI::CS604_checkIn {

class CS604_checkInBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_map;
class com_bottomStatus;
class com_checkIn;
class com_box;
class com_reward;
class btn_get;

class com_map : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<CS604_checkIn::com_box> com_box0;
    platform::Ref<CS604_checkIn::com_box> com_box1;
    platform::Ref<CS604_checkIn::com_box> com_box2;
    platform::Ref<CS604_checkIn::com_box> com_box3;
    platform::Ref<CS604_checkIn::com_box> com_box4;
    platform::Ref<CS604_checkIn::com_box> com_box5;
    platform::Ref<CS604_checkIn::com_box> com_box6;

    static constexpr const char* URL = "ui://0lw0hkdpp1fbm";
    static constexpr int Showstatus_fristWeek = 0;
    static constexpr int Showstatus_noFristWeek = 1;

    static platform::Ref<com_map> CreateInstance();
    void OnConstructed() override;
};

class com_bottomStatus : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_lastDay;
    platform::Ref<platform::TextField> text_todayReward;
    platform::Ref<CS604_checkIn::btn_get> btn_get;
    platform::Ref<platform::Group> gp_today;
    platform::Ref<platform::TextField> text_tomorrowReward;
    platform::Ref<platform::Group> gp_tomorrow;

    static constexpr const char* URL = "ui://0lw0hkdpri1dl";
    static constexpr int Lastday_normalDay = 0;
    static constexpr int Lastday_lastDay = 1;

    static platform::Ref<com_bottomStatus> CreateInstance();
    void OnConstructed() override;
};

class com_checkIn : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::ProgressBar> pb_bar;
    platform::Ref<platform::TextField> text_progress;
    platform::Ref<CS604_checkIn::com_map> com_map;
    platform::Ref<CS604_checkIn::com_bottomStatus> com_bottomStatus;

    static constexpr const char* URL = "ui://0lw0hkdpwdfo0";

    static platform::Ref<com_checkIn> CreateInstance();
    void OnConstructed() override;
};

class com_box : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<platform::TextField> text_diamondNum;
    platform::Ref<platform::TextField> text_day;

    static constexpr const char* URL = "ui://0lw0hkdpwdfo8";
    static constexpr int Showstatus_noClaim = 0;
    static constexpr int Showstatus_claim = 1;

    static platform::Ref<com_box> CreateInstance();
    void OnConstructed() override;
};

class com_reward : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_day;

    static constexpr const char* URL = "ui://0lw0hkdpwdfog";

    static platform::Ref<com_reward> CreateInstance();
    void OnConstructed() override;
};

class btn_get : public platform::Button {
public:
    platform::Ref<platform::Controller> cont_btnStatus;

    static constexpr const char* URL = "ui://0lw0hkdpwdfok";
    static constexpr int Btnstatus_interstitial = 0;
    static constexpr int Btnstatus_video = 1;

    static platform::Ref<btn_get> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS604_checkIn
