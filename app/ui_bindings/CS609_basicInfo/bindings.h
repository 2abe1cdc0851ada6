// Generated from assets/ui/CS609_basicInfo by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::CS609_basicInfo {

class CS609_basicInfoBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_titleInfo;
class com_propertyInfo;
class com_basicInfo;

class com_titleInfo : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_uiStatus;
    platform::Ref<platform::Image> img_diamonds;
    platform::Ref<platform::Button> btn_diamond;
    platform::Ref<platform::TextField> text_diamond;
    platform::Ref<platform::Group> group_diamond;
    platform::Ref<platform::TextField> text_symol;
    platform::Ref<platform::TextField> text_cash;
    platform::Ref<platform::Button> btn_cash;
    platform::Ref<platform::Group> group_cash;
    platform::Ref<platform::Button> btn_back;
    platform::Ref<platform::TextField> text_title;

    static constexpr const char* URL = "ui://056iobq9jqw81o";
    static constexpr int Uistatus_giftOff = 0;
    static constexpr int Uistatus_giftOn = 1;

    static platform::Ref<com_titleInfo> CreateInstance();
    void OnConstructed() override;
};

class com_propertyInfo : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_uiStatus;
    platform::Ref<platform::Controller> cont_RedeemTitle;
    platform::Ref<platform::Controller> cont_cardExpire;
    platform::Ref<platform::Image> img_diamonds;
    platform::Ref<platform::Button> btn_diamond;
    platform::Ref<platform::TextField> text_diamond;
    platform::Ref<platform::Button> btn_redeemTitle;
    platform::Ref<platform::Group> group_diamond;
    platform::Ref<platform::TextField> text_symol;
    platform::Ref<platform::TextField> text_cash;
    platform::Ref<platform::Button> btn_cash;
    platform::Ref<platform::Group> group_cash;
    platform::Ref<platform::TextField> text_cardDownTime;

    static constexpr const char* URL = "ui://056iobq9p1fb4";
    static constexpr int Uistatus_giftOff = 0;
    static constexpr int Uistatus_giftOn = 1;
    static constexpr int Redeemtitle_close = 0;
    static constexpr int Redeemtitle_show = 1;
    static constexpr int Cardexpire_close = 0;
    static constexpr int Cardexpire_start = 1;

    static platform::Ref<com_propertyInfo> CreateInstance();
    void OnConstructed() override;
};

class com_basicInfo : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_showStatus;
    platform::Ref<CS609_basicInfo::com_propertyInfo> com_Info;
    platform::Ref<CS609_basicInfo::com_titleInfo> com_titleInfo;

    static constexpr const char* URL = "ui://056iobq9p1fb5";
    static constexpr int Showstatus_propertyInfo = 0;
    static constexpr int Showstatus_titleInfo = 1;

    static platform::Ref<com_basicInfo> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::CS609_basicInfo
