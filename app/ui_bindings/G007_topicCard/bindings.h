// Generated from assets/ui/G007_topicCard by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/group.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/shape.h"
#include "platform/toolkit/text_field.h"

namespace UI::G007_topicCard {

class G007_topicCardBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_topicCard;
class pb_cardEnergies;
class com_card;
class com_head;
class com_cardPieces;

class com_topicCard : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_invited;
    platform::Ref<platform::Controller> cont_login;
    platform::Ref<G007_topicCard::com_head> com_head;
    platform::Ref<platform::Button> btn_invitedCode;
    platform::Ref<platform::Button> btn_setting;
    platform::Ref<platform::Button> btn_login;
    platform::Ref<platform::TextField> text_name;
    platform::Ref<platform::Group> gp_login;
    platform::Ref<platform::List> list_cards;

    static constexpr const char* URL = "ui://t8jxa598mzjv0";
    static constexpr int Invited_notInvited = 0;
    static constexpr int Invited_Invited = 1;
    static constexpr int Login_notLogin = 0;
    static constexpr int Login_Login = 1;

    static platform::Ref<com_topicCard> CreateInstance();
    void OnConstructed() override;
};

class pb_cardEnergies : public platform::ProgressBar {
public:
    platform::Ref<platform::TextField> text_lv;

    static constexpr const char* URL = "ui://t8jxa598mzjv5";

    static platform::Ref<pb_cardEnergies> CreateInstance();
    void OnConstructed() override;
};

class com_card : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_cardStatus;
    platform::Ref<G007_topicCard::com_cardPieces> com_cardPieces;
    platform::Ref<G007_topicCard::pb_cardEnergies> pb_energies;
    platform::Ref<platform::Shape> gh_click;
    platform::Ref<platform::Button> btn_claim;
    platform::Ref<platform::ProgressBar> pb_rewardProgress;

    static constexpr const char* URL = "ui://t8jxa598mzjv7";
    static constexpr int Cardstatus_lock = 0;
    static constexpr int Cardstatus_unlock = 1;
    static constexpr int Cardstatus_canClaim = 2;

    static platform::Ref<com_card> CreateInstance();
    void OnConstructed() override;
};

class com_head : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_head;

    static constexpr const char* URL = "ui://t8jxa598nomq9";

    static platform::Ref<com_head> CreateInstance();
    void OnConstructed() override;
};

class com_cardPieces : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_pieces;
    platform::Ref<platform::Loader> gld_piece_1;
    platform::Ref<platform::Loader> gld_piece_2;
    platform::Ref<platform::Loader> gld_piece_3;
    platform::Ref<platform::Loader> gld_piece_4;
    platform::Ref<platform::Loader> gld_card;

    static constexpr const char* URL = "ui://t8jxa598nomqa";
    static constexpr int Pieces_pieces = 0;
    static constexpr int Pieces_card = 1;

    static platform::Ref<com_cardPieces> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G007_topicCard
