// Generated from assets/ui/C504_raffle by tools/generate_bindings.py. Do not edit.
// clang-format off
#pragma once

#include "platform/toolkit/button.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/panel.h"
#include "platform/toolkit/progress_bar.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/transition.h"

namespace UI::C504_raffle {

class C504_raffleBinder {
public:
    /// Has the toolkit build this package's components as the classes below.
    static void BindAll();
};

class com_getTicketBanner;
class com_rules;
class com_getTicketBannerAnim;
class com_lotteryRules;
class com_content;
class com_playerPortraitLottery;
class com_lotteyAwardsChance;
class com_pend;
class com_ticketAndDiamond;
class com_raffleRewardPop;
class com_lotteryRank;
class com_lotteryRankItem;
class com_raffle;
class btn_buy;

class com_getTicketBanner : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_number;

    static constexpr const char* URL = "ui://08oki4gvfz0z31";

    static platform::Ref<com_getTicketBanner> CreateInstance();
    void OnConstructed() override;
};

class com_rules : public platform::Panel {
public:
    platform::Ref<platform::Loader> gld_ruleImg;

    static constexpr const char* URL = "ui://08oki4gvfz0z38";

    static platform::Ref<com_rules> CreateInstance();
    void OnConstructed() override;
};

class com_getTicketBannerAnim : public platform::Panel {
public:
    platform::Ref<C504_raffle::com_getTicketBanner> com_getTicket;
    platform::Ref<platform::Transition> tra_appear;

    static constexpr const char* URL = "ui://08oki4gvfz0z3a";

    static platform::Ref<com_getTicketBannerAnim> CreateInstance();
    void OnConstructed() override;
};

class com_lotteryRules : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_lotteryRules;
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::List> list_lotteryList;

    static constexpr const char* URL = "ui://08oki4gvfz0z3e";
    static constexpr int Lotteryrules_firstPage = 0;
    static constexpr int Lotteryrules_secondPage = 1;

    static platform::Ref<com_lotteryRules> CreateInstance();
    void OnConstructed() override;
};

class com_content : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_lottery;
    platform::Ref<platform::TextField> text_cashNumberClaimed;

    static constexpr const char* URL = "ui://08oki4gvsjew2q";
    static constexpr int Lottery_frist = 0;
    static constexpr int Lottery_second = 1;
    static constexpr int Lottery_three = 2;
    static constexpr int Lottery_comfort = 3;
    static constexpr int Lottery_freeTicket = 4;

    static platform::Ref<com_content> CreateInstance();
    void OnConstructed() override;
};

class com_playerPortraitLottery : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_haveWinner;
    platform::Ref<platform::Loader> gld_playerPortrait;
    platform::Ref<platform::Loader> gld_flag;
    platform::Ref<platform::TextField> text_playerID;

    static constexpr const char* URL = "ui://08oki4gvu8x01e";
    static constexpr int Havewinner_haveWinner = 0;
    static constexpr int Havewinner_noWinner = 1;

    static platform::Ref<com_playerPortraitLottery> CreateInstance();
    void OnConstructed() override;
};

class com_lotteyAwardsChance : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_rewardType;
    platform::Ref<platform::Controller> cont_levelAwards;
    platform::Ref<platform::TextField> text_rewardsNumber;
    platform::Ref<platform::TextField> text_percentage;

    static constexpr const char* URL = "ui://08oki4gvu8x01f";
    static constexpr int Rewardtype_diamond = 0;
    static constexpr int Rewardtype_cash = 1;
    static constexpr int Levelawards_second = 0;
    static constexpr int Levelawards_frist = 1;
    static constexpr int Levelawards_three = 2;

    static platform::Ref<com_lotteyAwardsChance> CreateInstance();
    void OnConstructed() override;
};

class com_pend : public platform::Panel {
public:
    platform::Ref<platform::Controller> cont_lotteryStatus;
    platform::Ref<platform::TextField> text_lotteryTime;
    platform::Ref<platform::ProgressBar> pb_lotteryProgress;

    static constexpr const char* URL = "ui://08oki4gvu8x01g";
    static constexpr int Lotterystatus_lotteryOn = 0;
    static constexpr int Lotterystatus_lotteryOff = 1;

    static platform::Ref<com_pend> CreateInstance();
    void OnConstructed() override;
};

class com_ticketAndDiamond : public platform::Panel {
public:
    platform::Ref<C504_raffle::btn_buy> btn_buy;
    platform::Ref<platform::TextField> text_ticketNumber;

    static constexpr const char* URL = "ui://08oki4gvu8x01h";

    static platform::Ref<com_ticketAndDiamond> CreateInstance();
    void OnConstructed() override;
};

class com_raffleRewardPop : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_claim;
    platform::Ref<C504_raffle::com_content> com_content;

    static constexpr const char* URL = "ui://08oki4gvu8x01i";

    static platform::Ref<com_raffleRewardPop> CreateInstance();
    void OnConstructed() override;
};

class com_lotteryRank : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::List> list_lotteryList;

    static constexpr const char* URL = "ui://08oki4gvu8x01j";

    static platform::Ref<com_lotteryRank> CreateInstance();
    void OnConstructed() override;
};

class com_lotteryRankItem : public platform::Panel {
public:
    platform::Ref<platform::TextField> text_ticket;
    platform::Ref<platform::TextField> text_lottey;
    platform::Ref<platform::Loader> gld_head;
    platform::Ref<platform::TextField> text_playerName;
    platform::Ref<platform::Loader> gld_country;
    platform::Ref<platform::TextField> text_days;

    static constexpr const char* URL = "ui://08oki4gvu8x01l";

    static platform::Ref<com_lotteryRankItem> CreateInstance();
    void OnConstructed() override;
};

class com_raffle : public platform::Panel {
public:
    platform::Ref<platform::Button> btn_close;
    platform::Ref<platform::TextField> text_luckDraw;
    platform::Ref<platform::TextField> text_winNumber;
    platform::Ref<C504_raffle::com_playerPortraitLottery> com_palyer;
    platform::Ref<platform::Button> btn_more;
    platform::Ref<platform::List> list_lotteyAwardsChance;
    platform::Ref<C504_raffle::com_pend> com_pend;
    platform::Ref<platform::TextField> text_playerID;
    platform::Ref<platform::TextField> text_ticketNumber;
    platform::Ref<platform::List> list_ticketAndDiamond;

    static constexpr const char* URL = "ui://08oki4gvudwsp";

    static platform::Ref<com_raffle> CreateInstance();
    void OnConstructed() override;
};

class btn_buy : public platform::Button {
public:
    platform::Ref<platform::Controller> cont_video;
    platform::Ref<platform::TextField> text_number;

    static constexpr const char* URL = "ui://08oki4gvv1gq2p";
    static constexpr int Video_normal = 0;
    static constexpr int Video_video = 1;

    static platform::Ref<btn_buy> CreateInstance();
    void OnConstructed() override;
};

}  // namespace UI::C504_raffle
