// Generated from assets/ui/C502_wakeUp by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/text_field.h"

namespace UI::C502_wakeUp {

class C502_wakeUpBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class btn_needHelp;
class com_rulePop;
class com_wakeUp;
class com_wakeUpItem;

class btn_needHelp : public platform::Button {
public:
    platform::Ref<platform::RichTextField> textNeedHelp;

    static constexpr const char* URL = "ui://r2hi2tvhrog616";

    static platform::Ref<btn_needHelp> CreateInstance();
    void OnConstructed() override;
};

class com_rulePop : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::RichTextField> rtext_ruleContent;
    platform::Ref<platform::Group> gpCom;

    static constexpr const char* URL = "ui://r2hi2tvhrog61k";

    static platform::Ref<com_rulePop> CreateInstance();
    void OnConstructed() override;
};

class com_wakeUp : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_friendIsNull;
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::Image> bgListTitle;
    platform::Ref<platform::List> list_friendList;
    platform::Ref<platform::Button> btn_invited;
    platform::Ref<platform::TextField> text_allFriends;
    platform::Ref<platform::TextField> text_activedNumber;
    platform::Ref<platform::TextField> text_receivedReward;
    platform::Ref<platform::TextField> text_pendingReward;
    platform::Ref<platform::Button> btn_free;
    platform::Ref<C502_wakeUp::btn_needHelp> btn_needHelp;

    static constexpr const char* URL = "ui://r2hi2tvhrog6y";
    static constexpr int Friendisnull_noFriends = 0;
    static constexpr int Friendisnull_haveFriends = 1;

    static platform::Ref<com_wakeUp> CreateInstance();
    void OnConstructed() override;
};

class com_wakeUpItem : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_total;
    platform::Ref<platform::TextField> text_pending;
    platform::Ref<platform::Loader> gld_head;
    platform::Ref<platform::TextField> text_playerName;

    static constexpr const char* URL = "ui://r2hi2tvhxot21n";

    static platform::Ref<com_wakeUpItem> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::C502_wakeUp
