/*
 * Pairs a record of fields with a message class for each exchange about cards, eggs, topic cards
 * and the check-in; the class ties the record to its name on the wire. A card is played with
 * C2S_scratcher or C2S_pay_scratcher, whose reply describes the prize, and C2S_get_scratcher_award
 * then collects it. Golden eggs take the same two steps through C2S_golden_egg and C2S_egg_award.
 * The replies to both collecting requests have no fields, so the prize must be remembered from the
 * first reply.
 */
#pragma once

#include "app/protocol/account_records.h"
#include "app/protocol/ws_net_msg.h"
#include "framework/net/json_proto.h"

/// Scratch cards, golden eggs, topic cards and the check-in. The server decides every outcome.
namespace ProjectApp::Protocol {

/// The values of a `game` field.
struct scratcherType {
    // These are plain pointers: `==` between two of them compares addresses, so compare a received
    // `game` as a string object.
    static constexpr const char* daily_scratcher = "daily_scratcher";
    static constexpr const char* claim_scratcher = "claim_scratcher";
    static constexpr const char* pay_scratcher = "pay_scratcher";
};

/// Plays a daily or claim card.
struct C2S_scratcher_data {
    // The constructor of C2S_scratcher picks no kind of card, so the sender has to set this.
    NullableString game;

    RECORD_FIELDS(C2S_scratcher_data, game)
};
struct C2S_scratcher : C2SJsonProto<C2S_scratcher_data, "C2S_scratcher"> {
    // Gives each request a fresh record, so a sender can write through `data` at once and two
    // requests do not share one.
    C2S_scratcher() { data = Make<Data>(); }
};

// Read only the field that `type` selects: with "USD" and `cash_amount` 0.5 the prize is half a
// dollar, whatever `amount` holds.
struct S2C_scratcher_data_award {
    /// "credit" (`amount`), "USD" (`cash_amount`) or "card_chip" (`card_reward`).
    NullableString type;
    int amount = 0;
    float cash_amount = 0;
    Ref<CardReward> card_reward;
    /// An interstitial follows the prize.
    bool is_interstitial = false;
    /// The prize is collected through a rewarded video.
    bool is_video = false;

    RECORD_FIELDS(S2C_scratcher_data_award, type, amount, cash_amount, card_reward, is_interstitial, is_video)
};

struct S2C_scratcher_data {
    NullableString game;
    // Null when the reply brings no award, so test it before reading `type`.
    Ref<S2C_scratcher_data_award> award;

    RECORD_FIELDS(S2C_scratcher_data, game, award)
};
struct S2C_scratcher : S2CJsonProto<S2C_scratcher_data, "S2C_scratcher"> {};

/// Collects the prize of a played card.
struct C2S_get_scratcher_award_data {
    NullableString game;
    /// The card's design, or 0 for the paid card.
    int id = 0;

    RECORD_FIELDS(C2S_get_scratcher_award_data, game, id)
};
struct C2S_get_scratcher_award : C2SJsonProto<C2S_get_scratcher_award_data, "C2S_get_scratcher_award"> {
    // The new record starts with `id` 0, which already means the paid card; for other cards the
    // design must be set before sending.
    C2S_get_scratcher_award() { data = Make<Data>(); }
};

struct S2C_get_scratcher_award_data {
    // The trailing comma hands RECORD_FIELDS an empty field list; the arrival of this reply is all
    // it tells.
    RECORD_FIELDS(S2C_get_scratcher_award_data, )
};
struct S2C_get_scratcher_award
    : S2CJsonProto<S2C_get_scratcher_award_data, WSNetMsg::S2C_get_scratcher_award> {};

struct C2S_pay_scratcher_data {
    RECORD_FIELDS(C2S_pay_scratcher_data, )
};
struct C2S_pay_scratcher : C2SJsonProto<C2S_pay_scratcher_data, WSNetMsg::C2S_pay_scratcher> {
    C2S_pay_scratcher() { data = Make<Data>(); }
};

// Unlike S2C_scratcher_data the prize sits directly in the record and can only be `credit`. Take
// it as sent instead of working it out from the two number lists.
struct S2C_pay_scratcher_data {
    ListRef<int> lucky_numbers;
    ListRef<int> your_numbers;
    int credit = 0;
    bool is_interstitial = false;
    bool is_video = false;

    RECORD_FIELDS(S2C_pay_scratcher_data, lucky_numbers, your_numbers, credit, is_interstitial, is_video)
};
struct S2C_pay_scratcher : S2CJsonProto<S2C_pay_scratcher_data, "S2C_pay_scratcher"> {};

struct C2S_buy_scratcher_data {
    int cnt = 0;

    RECORD_FIELDS(C2S_buy_scratcher_data, cnt)
};
struct C2S_buy_scratcher : C2SJsonProto<C2S_buy_scratcher_data, "C2S_buy_scratcher"> {
    C2S_buy_scratcher() { data = Make<Data>(); }
};

// Brings no new card total, whereas S2C_add_game_cnt reports one in `cnt`.
struct S2C_buy_scratcher_data {
    RECORD_FIELDS(S2C_buy_scratcher_data, )
};
struct S2C_buy_scratcher : S2CJsonProto<S2C_buy_scratcher_data, "S2C_buy_scratcher"> {};

/// Asks for the card that a rewarded video has earned.
struct C2S_add_game_cnt_data {
    NullableString game;
    bool buy = false;
    NullableString from;

    RECORD_FIELDS(C2S_add_game_cnt_data, game, buy, from)
};
struct C2S_add_game_cnt : C2SJsonProto<C2S_add_game_cnt_data, "C2S_add_game_cnt"> {
    C2S_add_game_cnt() { data = Make<Data>(); }
};

struct S2C_add_game_cnt_data {
    NullableString game;
    /// The cards now available.
    int cnt = 0;

    RECORD_FIELDS(S2C_add_game_cnt_data, game, cnt)
};
struct S2C_add_game_cnt : S2CJsonProto<S2C_add_game_cnt_data, "S2C_add_game_cnt"> {};

struct C2S_golden_egg_data {
    RECORD_FIELDS(C2S_golden_egg_data, )
};
struct C2S_golden_egg : C2SJsonProto<C2S_golden_egg_data, WSNetMsg::C2S_golden_egg> {};

struct S2C_golden_egg_data {
    /// "credit" for `amount` diamonds, otherwise `card_reward`.
    NullableString type;
    int amount = 0;
    Ref<CardReward> card_reward;

    RECORD_FIELDS(S2C_golden_egg_data, type, amount, card_reward)
};
struct S2C_golden_egg : S2CJsonProto<S2C_golden_egg_data, WSNetMsg::S2C_golden_egg> {};

struct C2S_egg_award_data {
    RECORD_FIELDS(C2S_egg_award_data, )
};
struct C2S_egg_award : C2SJsonProto<C2S_egg_award_data, WSNetMsg::C2S_egg_award> {};

struct S2C_egg_award_data {
    RECORD_FIELDS(S2C_egg_award_data, )
};
struct S2C_egg_award : S2CJsonProto<S2C_egg_award_data, WSNetMsg::S2C_egg_award> {};

/// Claims the diamonds that a topic card has generated.
struct C2S_get_card_award_data {
    int id = 0;

    RECORD_FIELDS(C2S_get_card_award_data, id)
};
// Declares no constructor, unlike C2S_scratcher, so a sender must make sure that `data` exists
// before setting `id`.
struct C2S_get_card_award : C2SJsonProto<C2S_get_card_award_data, "C2S_get_card_award"> {};

struct S2C_get_card_award_data {
    // Lets the handler find the card without remembering which request this answers.
    int id = 0;
    int credit = 0;

    RECORD_FIELDS(S2C_get_card_award_data, id, credit)
};
struct S2C_get_card_award : S2CJsonProto<S2C_get_card_award_data, "S2C_get_card_award"> {};

/// Arrives without a request.
struct S2C_card_level_up_data {
    int id = 0;
    int lv = 0;

    RECORD_FIELDS(S2C_card_level_up_data, id, lv)
};
// There is no matching request to hang a callback on, so this needs a handler that stands ready
// throughout.
struct S2C_card_level_up : S2CJsonProto<S2C_card_level_up_data, "S2C_card_level_up"> {};

struct C2S_daily_check_in_data {
    RECORD_FIELDS(C2S_daily_check_in_data, )
};
struct C2S_daily_check_in : C2SJsonProto<C2S_daily_check_in_data, "C2S_daily_check_in"> {};

struct S2C_daily_check_in_data {
    int credit = 0;
    Ref<BasicDailyCheckIn> daily_check_in;

    RECORD_FIELDS(S2C_daily_check_in_data, credit, daily_check_in)
};
struct S2C_daily_check_in : S2CJsonProto<S2C_daily_check_in_data, "S2C_daily_check_in"> {};

}  // namespace ProjectApp::Protocol
