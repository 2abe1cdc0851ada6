// Generated from assets/ui/G001_main by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_field.h"

namespace UI::G001_main {

class G001_mainBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class count_down_btn;
class com_claim_rect_item;
class com_offwall_item;
class com_win_coin_btn;
class com_daily_square_item;
class com_daily_rect_item;
class com_daily_square_double_item;
class com_pay_square_item;
class com_main_page;
class com_claim_unlock_dialog;
class com_normal_item;

class count_down_btn : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_day;

    static constexpr const char* URL = "ui://tmja02ejcla5i";

    static platform::Ref<count_down_btn> CreateInstance();
    void OnConstructed() override;
};

class com_claim_rect_item : public platform::Button {
public:
    platform::Ref<platform::Loader> item_bg;
    platform::Ref<G001_main::count_down_btn> btn;
    platform::Ref<platform::Shape> img_ad;

    static constexpr const char* URL = "ui://tmja02ejcla5j";

    static platform::Ref<com_claim_rect_item> CreateInstance();
    void OnConstructed() override;
};

class com_offwall_item : public platform::Button {
public:
    platform::Ref<platform::Loader> item_bg;
    platform::Ref<platform::TextField> COINS;

    static constexpr const char* URL = "ui://tmja02ejcla5l";

    static platform::Ref<com_offwall_item> CreateInstance();
    void OnConstructed() override;
};

class com_win_coin_btn : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_diamond;
    platform::Ref<platform::TextField> text_win;
    platform::Ref<platform::TextField> text_diamond;

    static constexpr const char* URL = "ui://tmja02ejcqf76";
    static constexpr int Diamond_giftOff = 0;
    static constexpr int Diamond_giftOn = 1;

    static platform::Ref<com_win_coin_btn> CreateInstance();
    void OnConstructed() override;
};

class com_daily_square_item : public platform::Button {
public:
    platform::Ref<platform::Loader> item_bg;
    platform::Ref<G001_main::com_win_coin_btn> item_win;

    static constexpr const char* URL = "ui://tmja02ejcqf78";

    static platform::Ref<com_daily_square_item> CreateInstance();
    void OnConstructed() override;
};

class com_daily_rect_item : public platform::Button {
public:
    platform::Ref<platform::Loader> item_bg;
    platform::Ref<G001_main::com_win_coin_btn> item_win;

    static constexpr const char* URL = "ui://tmja02ejcqf7a";

    static platform::Ref<com_daily_rect_item> CreateInstance();
    void OnConstructed() override;
};

class com_daily_square_double_item : public platform::Panel {
public:
    platform::Ref<G001_main::com_daily_square_item> left_item;
    platform::Ref<G001_main::com_daily_square_item> right_item;

    static constexpr const char* URL = "ui://tmja02ejcqf7b";

    static platform::Ref<com_daily_square_double_item> CreateInstance();
    void OnConstructed() override;
};

class com_pay_square_item : public platform::Button {
public:
    platform::Ref<platform::Loader> item_bg;
    platform::Ref<G001_main::com_win_coin_btn> item_win;
    platform::Ref<platform::TextField> text_pay_value;

    static constexpr const char* URL = "ui://tmja02ejcqf7d";

    static platform::Ref<com_pay_square_item> CreateInstance();
    void OnConstructed() override;
};

class com_main_page : public platform::Panel {
public:
    platform::Ref<platform::List> list_main;
    platform::Ref<platform::Button> btn_topic;
    platform::Ref<platform::Button> btn_redeem;
    platform::Ref<platform::Button> btn_task;
    platform::Ref<platform::Button> btn_eggs;

    static constexpr const char* URL = "ui://tmja02ejcqf7f";

    static platform::Ref<com_main_page> CreateInstance();
    void OnConstructed() override;
};

class com_claim_unlock_dialog : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::Button> btn_play;

    static constexpr const char* URL = "ui://tmja02ejr846r";

    static platform::Ref<com_claim_unlock_dialog> CreateInstance();
    void OnConstructed() override;
};

class com_normal_item : public platform::Button {
public:
    platform::Ref<platform::Loader> item_bg;

    static constexpr const char* URL = "ui://tmja02ejsqwkn";

    static platform::Ref<com_normal_item> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G001_main
