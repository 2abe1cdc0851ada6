// Generated from assets/ui/G002_pay_scratch by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::G002_pay_scratch {

class G002_pay_scratchBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_buy_scratch_page;
class com_btn_buy;
class com_btn_help;
class com_buy_num;
class com_buy_scratch;
class com_pay_scratch_main;

class com_buy_scratch_page : public platform::Panel {
public:
    platform::Ref<G002_pay_scratch::com_buy_scratch> container;
    platform::Ref<G002_pay_scratch::com_btn_help> btn_help;

    static constexpr const char* URL = "ui://t9vg9mdjkkac0";

    static platform::Ref<com_buy_scratch_page> CreateInstance();
    void OnConstructed() override;
};

class com_btn_buy : public platform::Button {
public:
    platform::Ref<platform::Controller> c1;
    platform::Ref<platform::Image> btn_buy_and_play;
    platform::Ref<platform::TextField> text_desc;
    platform::Ref<platform::TextField> text_desc_1;

    static constexpr const char* URL = "ui://t9vg9mdjkkac6";

    static platform::Ref<com_btn_buy> CreateInstance();
    void OnConstructed() override;
};

class com_btn_help : public platform::Button {
public:
    platform::Ref<platform::Image> btn_help;

    static constexpr const char* URL = "ui://t9vg9mdjkkac9";

    static platform::Ref<com_btn_help> CreateInstance();
    void OnConstructed() override;
};

class com_buy_num : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_diamond;

    static constexpr const char* URL = "ui://t9vg9mdjkkacd";

    static platform::Ref<com_buy_num> CreateInstance();
    void OnConstructed() override;
};

class com_buy_scratch : public platform::Panel {
public:
    platform::Ref<G002_pay_scratch::com_buy_num> com_buy_num;
    platform::Ref<G002_pay_scratch::com_btn_buy> com_btn_buy;

    static constexpr const char* URL = "ui://t9vg9mdjnrl3g";

    static platform::Ref<com_buy_scratch> CreateInstance();
    void OnConstructed() override;
};

class com_pay_scratch_main : public platform::Panel {
public:
    platform::Ref<platform::Loader> foo;

    static constexpr const char* URL = "ui://t9vg9mdjnx20j";

    static platform::Ref<com_pay_scratch_main> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G002_pay_scratch
