// Generated from assets/ui/CS602_rateUs by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"

namespace UI::CS602_rateUs {

class CS602_rateUsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_feedBack;
class com_fullRate;
class com_rateUs;
class btn_star;

class com_feedBack : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::Button> btn_feedback;

    static constexpr const char* URL = "ui://0r615ux6wdfo0";

    static platform::Ref<com_feedBack> CreateInstance();
    void OnConstructed() override;
};

class com_fullRate : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::Button> btn_rateUs;

    static constexpr const char* URL = "ui://0r615ux6wdfo7";

    static platform::Ref<com_fullRate> CreateInstance();
    void OnConstructed() override;
};

class com_rateUs : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::List> list_star;

    static constexpr const char* URL = "ui://0r615ux6wdfoa";

    static platform::Ref<com_rateUs> CreateInstance();
    void OnConstructed() override;
};

class btn_star : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_starStatus;

    static constexpr const char* URL = "ui://0r615ux6wdfob";
    static constexpr int Starstatus_up = 0;
    static constexpr int Starstatus_down = 1;

    static platform::Ref<btn_star> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS602_rateUs
