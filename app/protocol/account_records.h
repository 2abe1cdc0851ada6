#pragma once

#include "app/protocol/record_base.h"

/// The account as the server describes it. Times are Unix seconds of the server's clock.
namespace ProjectApp::Protocol {

struct BasicDailyCheckIn {
    /// Check-ins done in this cycle, without today's.
    int day = 0;
    /// 0 while today's check-in is open, else the time of the next one.
    int next_time = 0;

    RECORD_FIELDS(BasicDailyCheckIn, day, next_time)
};

struct DailyScratcher {
    int left = 0;
    /// When the cards are refilled, which also unlocks the claim card.
    int inc_time = 0;
    /// The designs (1 to 25) already scratched.
    ListRef<int> ids;

    RECORD_FIELDS(DailyScratcher, left, inc_time, ids)
};

struct ClaimScratcher {
    int left = 0;
    int inc_time = 0;

    RECORD_FIELDS(ClaimScratcher, left, inc_time)
};

struct PayScratcher {
    /// Bought and not yet played.
    int left = 0;
    /// The next card costs a rewarded video instead of diamonds.
    bool is_ad = false;

    RECORD_FIELDS(PayScratcher, left, is_ad)
};

struct GoldenEgg {
    int left = 0;
    int inc_time = 0;

    RECORD_FIELDS(GoldenEgg, left, inc_time)
};

/// A purchase, valid up to and including `expire_time`.
struct IAP_Item {
    NullableString platform;
    NullableString id;
    NullableString name;
    int count = 0;
    int expire_time = 0;

    RECORD_FIELDS(IAP_Item, platform, id, name, count, expire_time)
};

/// The progress of one topic card.
struct ConstellationCard {
    int id = 0;
    /// Pieces towards the next level.
    int chip = 0;
    /// 0 until the card is merged.
    int lv = 0;
    int energy = 0;
    /// When the current generation period began.
    int last_time = 0;
    /// Diamonds generated so far.
    int credits = 0;

    RECORD_FIELDS(ConstellationCard, id, chip, lv, energy, last_time, credits)
};

/// Balances and game counters.
struct Basic {
    Ref<BasicDailyCheckIn> daily_check_in;
    /// Diamonds. The client's running value is PreferencesMgr's.
    int credit = 0;
    double USD = 0;
    /// The chance of a gated interstitial, in percent.
    double IDP = 0;
    /// Switches on cash, gift cards and the raffle.
    bool gifts_switch = false;
    ListRef<Ref<IAP_Item>> IAP_items;
    ListRef<Ref<ConstellationCard>> constellation_cards;
    Ref<DailyScratcher> daily_scratcher;
    Ref<ClaimScratcher> claim_scratcher;
    Ref<PayScratcher> pay_scratcher;
    Ref<GoldenEgg> golden_egg;

    RECORD_FIELDS(Basic, daily_check_in, credit, USD, IDP, gifts_switch, IAP_items, constellation_cards,
                  daily_scratcher, claim_scratcher, pay_scratcher, golden_egg)
};

/// The profile. An empty `mobile` is no bound phone, an empty `email` no sign-in, an empty `icon` the default
/// head.
struct Personal {
    NullableString mobile = "";
    /// 1 once a referral code was entered.
    int invited = 0;
    NullableString firebase_token;
    int redeem_cnt = 0;
    NullableString sex = "";
    NullableString nick = "";
    NullableString redeem_email = "";
    NullableString email = "";
    NullableString icon = "";

    RECORD_FIELDS(Personal, mobile, invited, firebase_token, redeem_cnt, sex, nick, redeem_email, email, icon)
};

/// A friend who joined.
struct History {
    double time = 0;
    NullableString uid;

    RECORD_FIELDS(History, time, uid)
};

struct InviteTask {
    int id = 0;
    int count = 1;
    int credit = 0;
    int extra_credit = 0;
    NullableString status = "invite";

    RECORD_FIELDS(InviteTask, id, count, credit, extra_credit, status)
};

struct Tasks {
    int reset_time = 0;
    int count = 0;
    ListRef<Ref<InviteTask>> tasks;

    RECORD_FIELDS(Tasks, reset_time, count, tasks)
};

struct Invite {
    NullableString code;
    /// Friends who entered the code.
    int count = 0;
    int credit = 0;
    ListRef<Ref<History>> history;
    Ref<Tasks> tasks;

    RECORD_FIELDS(Invite, code, count, credit, history, tasks)
};

struct InviteWakeup_summary {
    /// Invited friends.
    int count = 0;
    int credit = 0;
    int total = 0;
    /// Diamonds waiting to be collected.
    int pending = 0;
    /// Friends who still play.
    int active = 0;

    RECORD_FIELDS(InviteWakeup_summary, count, credit, total, pending, active)
};

struct InviteWakeup {
    bool can_wakeup = false;
    Ref<InviteWakeup_summary> summary;

    RECORD_FIELDS(InviteWakeup, can_wakeup, summary)
};

struct WakeUpCommission {
    NullableString uid;
    NullableString nick;
    NullableString icon;
    int commission = 0;
    Ref<OrderedMap<std::string, int>> pending_commission;

    RECORD_FIELDS(WakeUpCommission, uid, nick, icon, commission, pending_commission)
};

/// One gift-card redemption.
struct GiftRecordData {
    NullableString id;
    int time = 0;
    int status = 0;
    NullableString country;
    NullableString provider;
    NullableString type;
    NullableString currency;
    double amount = 0;
    /// Diamonds spent.
    int credit = 0;

    RECORD_FIELDS(GiftRecordData, id, time, status, country, provider, type, currency, amount, credit)
};

/// One cash redemption.
struct CashRecordData {
    int time = 0;
    int status = 0;
    int diamond = 0;
    double USD = 0;
    double amount = 0;
    NullableString country;
    NullableString currency;

    RECORD_FIELDS(CashRecordData, time, status, diamond, USD, amount, country, currency)
};

/// The two redemption records with their time as text.
struct GiftRecordItemData {
    NullableString id;
    NullableString time;
    int status = 0;
    NullableString country;
    NullableString provider;
    NullableString type;
    NullableString currency;
    double amount = 0;
    int credit = 0;

    RECORD_FIELDS(GiftRecordItemData, id, time, status, country, provider, type, currency, amount, credit)
};

struct CashRecordItemData {
    NullableString time;
    int status = 0;
    int diamond = 0;
    double USD = 0;
    double amount = 0;
    NullableString country;
    NullableString currency;

    RECORD_FIELDS(CashRecordItemData, time, status, diamond, USD, amount, country, currency)
};

/// One row of the task center: `cnt` done today of `max` allowed.
struct DailyTasksScratcher {
    NullableString name;
    int cnt = 0;
    int max = 0;

    RECORD_FIELDS(DailyTasksScratcher, name, cnt, max)
};

/// Topic-card pieces won.
struct CardReward {
    /// The card's id as decimal text.
    NullableString card_id;
    int card_amount = 0;

    RECORD_FIELDS(CardReward, card_id, card_amount)
};

}  // namespace ProjectApp::Protocol

PROTOCOL_MAPPING(extern, Basic)
PROTOCOL_MAPPING(extern, Personal)
