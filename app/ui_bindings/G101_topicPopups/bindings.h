// Generated from assets/ui/G101_topicPopups by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/text_field.h"

namespace UI::G101_topicPopups {

class G101_topicPopupsBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_topicDetails;
class com_card;
class com_cardPieces;
class com_topicEnergiesRule;
class com_details;
class com_levelUp;
class com_topicMerged;
class com_merged;
class com_gotPiece;
class com_topicGotPiece;
class com_gotEnergies;
class com_topicGotEnergies;
class com_cardLevelUp;
class com_topicCardLevelUp;

class com_topicDetails : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_details> com_details;

    static constexpr const char* URL = "ui://yjzhd926hl3b1";

    static platform::Ref<com_topicDetails> CreateInstance();
    void OnConstructed() override;
};

class com_card : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_cardPieces> com_cardPieces;

    static constexpr const char* URL = "ui://yjzhd926nomqn";

    static platform::Ref<com_card> CreateInstance();
    void OnConstructed() override;
};

class com_cardPieces : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_card;

    static constexpr const char* URL = "ui://yjzhd926nomqo";

    static platform::Ref<com_cardPieces> CreateInstance();
    void OnConstructed() override;
};

class com_topicEnergiesRule : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_levelUp> com_levelUp;

    static constexpr const char* URL = "ui://yjzhd926ptnu4";

    static platform::Ref<com_topicEnergiesRule> CreateInstance();
    void OnConstructed() override;
};

class com_details : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_maxLevel;
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<G101_topicPopups::com_card> com_card;
    platform::Ref<platform::TextField> text_name;
    platform::Ref<platform::ProgressBar> pb_energies;
    platform::Ref<platform::TextField> text_generatedReward;
    platform::Ref<platform::TextField> text_content;

    static constexpr const char* URL = "ui://yjzhd926ptnu5";
    static constexpr int Maxlevel_nomal = 0;
    static constexpr int Maxlevel_maxLevel = 1;

    static platform::Ref<com_details> CreateInstance();
    void OnConstructed() override;
};

class com_levelUp : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::TextField> text_starNumber;
    platform::Ref<platform::Loader> gld_debris;
    platform::Ref<platform::TextField> text_consume;
    platform::Ref<platform::Button> btn_getDebris;
    platform::Ref<platform::Button> btn_ok;

    static constexpr const char* URL = "ui://yjzhd926ptnu9";

    static platform::Ref<com_levelUp> CreateInstance();
    void OnConstructed() override;
};

class com_topicMerged : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_merged> com_merged;

    static constexpr const char* URL = "ui://yjzhd926ptnua";

    static platform::Ref<com_topicMerged> CreateInstance();
    void OnConstructed() override;
};

class com_merged : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::TextField> text_topic;
    platform::Ref<G101_topicPopups::com_card> com_card;
    platform::Ref<platform::TextField> text_generate;
    platform::Ref<platform::Button> btn_generated;

    static constexpr const char* URL = "ui://yjzhd926ptnud";

    static platform::Ref<com_merged> CreateInstance();
    void OnConstructed() override;
};

class com_gotPiece : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_pieces;
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::TextField> text_title;
    platform::Ref<platform::TextField> text_generate;
    platform::Ref<platform::Button> btn_generated;
    platform::Ref<platform::Loader> gld_debrisOnly;
    platform::Ref<platform::Loader> gld_debris1;
    platform::Ref<platform::Loader> gld_debris2;
    platform::Ref<platform::Loader> gld_debris3;

    static constexpr const char* URL = "ui://yjzhd926ptnue";
    static constexpr int Pieces_less = 0;
    static constexpr int Pieces_more = 1;

    static platform::Ref<com_gotPiece> CreateInstance();
    void OnConstructed() override;
};

class com_topicGotPiece : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_gotPiece> com_gotPiece;

    static constexpr const char* URL = "ui://yjzhd926ptnuf";

    static platform::Ref<com_topicGotPiece> CreateInstance();
    void OnConstructed() override;
};

class com_gotEnergies : public platform::Panel {
public:
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::TextField> text_gotEnergies;
    platform::Ref<G101_topicPopups::com_card> com_card;
    platform::Ref<platform::TextField> text_level;
    platform::Ref<platform::Button> btn_continue;
    platform::Ref<platform::ProgressBar> pb_energies;

    static constexpr const char* URL = "ui://yjzhd926ptnug";

    static platform::Ref<com_gotEnergies> CreateInstance();
    void OnConstructed() override;
};

class com_topicGotEnergies : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_gotEnergies> com_gotEnergies;

    static constexpr const char* URL = "ui://yjzhd926ptnuj";

    static platform::Ref<com_topicGotEnergies> CreateInstance();
    void OnConstructed() override;
};

class com_cardLevelUp : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_maxLevel;
    platform::Ref<platform::Panel> com_bg;
    platform::Ref<platform::TextField> text_title;
    platform::Ref<G101_topicPopups::com_card> com_card;
    platform::Ref<platform::TextField> text_level;
    platform::Ref<platform::Button> btn_continue;
    platform::Ref<platform::ProgressBar> pb_energies;
    platform::Ref<platform::TextField> text_coolTime;

    static constexpr const char* URL = "ui://yjzhd926ptnuk";
    static constexpr int Maxlevel_nomal = 0;
    static constexpr int Maxlevel_maxLevel = 1;

    static platform::Ref<com_cardLevelUp> CreateInstance();
    void OnConstructed() override;
};

class com_topicCardLevelUp : public platform::Panel {
public:
    platform::Ref<G101_topicPopups::com_cardLevelUp> com_cardLevelUp;

    static constexpr const char* URL = "ui://yjzhd926ptnum";

    static platform::Ref<com_topicCardLevelUp> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::G101_topicPopups
