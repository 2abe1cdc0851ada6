// Generated from assets/ui/C503_redeem by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/text_input.h"

namespace UI::C503_redeem {

class C503_redeemBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_payPal;
class com_giftWallet;
class com_giftWalletIten;
class com_redeem;
class com_login;
class com_card;
class btn_card;
class com_giftRedeem;
class com_payPalRedeem;
class com_cashRedeem;
class btn_faceBook;

class com_payPal : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_Paypal;

    static constexpr const char* URL = "ui://r8xxqyvyczgd1m";

    static platform::Ref<com_payPal> CreateInstance();
    void OnConstructed() override;
};

class com_giftWallet : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::List> list_giftWalletList;

    static constexpr const char* URL = "ui://r8xxqyvynsco1o";

    static platform::Ref<com_giftWallet> CreateInstance();
    void OnConstructed() override;
};

class com_giftWalletIten : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<platform::TextField> text_time;
    platform::Ref<platform::TextField> text_gift;
    platform::Ref<platform::TextField> text_status;

    static constexpr const char* URL = "ui://r8xxqyvynsco1s";
    static constexpr int Showstatus_processing = 0;
    static constexpr int Showstatus_succeed = 1;
    static constexpr int Showstatus_failed = 2;
    static constexpr int Showstatus_vioaltion = 3;
    static constexpr int Showstatus_pending = 4;

    static platform::Ref<com_giftWalletIten> CreateInstance();
    void OnConstructed() override;
};

class com_redeem : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::Button> btn_redeemToggle;
    platform::Ref<platform::Button> btn_cashToggle;
    platform::Ref<platform::Button> btn_diamondToggle;
    platform::Ref<C503_redeem::com_giftRedeem> com_giftRedeem;
    platform::Ref<C503_redeem::com_payPalRedeem> com_payPalRedeem;
    platform::Ref<C503_redeem::com_cashRedeem> com_cashRedeem;
    platform::Ref<platform::Button> btn_giftWallet;

    static constexpr const char* URL = "ui://r8xxqyvyrog60";
    static constexpr int Showstatus_diamond = 0;
    static constexpr int Showstatus_cash = 1;
    static constexpr int Showstatus_redeem = 2;

    static platform::Ref<com_redeem> CreateInstance();
    void OnConstructed() override;
};

class com_login : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<platform::Controller> cont_topShow;
    platform::Ref<platform::Button> btn_close;
    platform::Ref<C503_redeem::com_card> com_card;
    platform::Ref<C503_redeem::com_payPal> com_raypal;
    platform::Ref<platform::Button> btn_redeem;
    platform::Ref<platform::TextInput> textp_email;
    platform::Ref<platform::TextInput> textp_retype;
    platform::Ref<platform::Button> btn_google;
    platform::Ref<C503_redeem::btn_faceBook> btn_facebook;
    platform::Ref<platform::TextField> text_errCode;

    static constexpr const char* URL = "ui://r8xxqyvyrog61k";
    static constexpr int Showstatus_email = 0;
    static constexpr int Showstatus_login = 1;
    static constexpr int Showstatus_confrim = 2;
    static constexpr int Topshow_giftCard = 0;
    static constexpr int Topshow_paypalCard = 1;

    static platform::Ref<com_login> CreateInstance();
    void OnConstructed() override;
};

class com_card : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<C503_redeem::btn_card> btn_card;
    platform::Ref<platform::TextField> text_symbol;
    platform::Ref<platform::TextField> text_cashNumber;

    static constexpr const char* URL = "ui://r8xxqyvyrog61l";
    static constexpr int Showstatus_Amazon = 0;
    static constexpr int Showstatus_Google_play = 1;
    static constexpr int Showstatus_iTunes = 2;
    static constexpr int Showstatus_Playstation_Network = 3;
    static constexpr int Showstatus_Steam_Wallet = 4;
    static constexpr int Showstatus_Xbox_Live = 5;
    static constexpr int Showstatus_PayPal = 6;

    static platform::Ref<com_card> CreateInstance();
    void OnConstructed() override;
};

class btn_card : public platform::Button {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<platform::TextField> text_diamondNumber;

    static constexpr const char* URL = "ui://r8xxqyvyrog6d";
    static constexpr int Showstatus_orange = 0;
    static constexpr int Showstatus_blue = 1;
    static constexpr int Showstatus_green = 2;

    static platform::Ref<btn_card> CreateInstance();
    void OnConstructed() override;
};

class com_giftRedeem : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_diamond;
    platform::Ref<platform::Loader> gld_flag;
    platform::Ref<platform::TextField> text_country;
    platform::Ref<platform::List> list_giftRedeem;

    static constexpr const char* URL = "ui://r8xxqyvyunhv2b";

    static platform::Ref<com_giftRedeem> CreateInstance();
    void OnConstructed() override;
};

class com_payPalRedeem : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_symol;
    platform::Ref<platform::TextField> text_cash;
    platform::Ref<platform::Loader> gld_flag;
    platform::Ref<platform::TextField> text_country;
    platform::Ref<platform::List> list_payPalRedeem;

    static constexpr const char* URL = "ui://r8xxqyvyunhv2c";

    static platform::Ref<com_payPalRedeem> CreateInstance();
    void OnConstructed() override;
};

class com_cashRedeem : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_diamond;
    platform::Ref<platform::TextField> text_symol;
    platform::Ref<platform::TextField> text_cash;
    platform::Ref<platform::TextField> text_diamondConsume;
    platform::Ref<platform::TextField> text_obtainCashSymol;
    platform::Ref<platform::TextField> text_obtainCash;
    platform::Ref<platform::Button> btn_redeem;

    static constexpr const char* URL = "ui://r8xxqyvyunhv2d";

    static platform::Ref<com_cashRedeem> CreateInstance();
    void OnConstructed() override;
};

class btn_faceBook : public platform::Button {
public:
    platform::Ref<platform::Image> imgSignin;
    platform::Ref<platform::Image> imgFacebookLogo;
    platform::Ref<platform::TextField> textName;

    static constexpr const char* URL = "ui://r8xxqyvyxphm1v";

    static platform::Ref<btn_faceBook> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::C503_redeem
