/*
 * Defines the messages for reading the raffle, getting tickets, claiming a prize, redeeming
 * diamonds or cash, and inviting. The raffle centres on S2C_common_raffle_extra_info: the replies
 * to buying a ticket, taking a free one and claiming a prize have no fields, so ticket counts and
 * prize state are read from there. Redemption starts with S2C_gift_list, whose Gifts entries
 * supply the `id` that C2S_redeem sends. None of the request classes here declares a constructor,
 * so a sender has to see that `data` exists before filling it.
 */
#pragma once

#include "app/protocol/record_base.h"
#include "app/protocol/ws_net_msg.h"
#include "framework/net/json_proto.h"

/// The raffle, redemption and invitations.
namespace ProjectApp::Protocol {

/// The winner of one draw.
struct HistoryInfo {
    /// The draw's number.
    int NO = 0;
    NullableString name;
    NullableString icon;
    NullableString country;
    // An int, while `reveal_time` in S2C_common_raffle_extra_info_data has 64 bits; keep sums that
    // mix the two in 64 bits.
    int revealed_time = 0;
    int ticket = 0;
    /// The prize.
    int price = 0;

    RECORD_FIELDS(HistoryInfo, NO, name, icon, country, revealed_time, ticket, price)
};

struct C2S_common_raffle_history_data {
    RECORD_FIELDS(C2S_common_raffle_history_data, )
};
struct C2S_common_raffle_history : C2SJsonProto<C2S_common_raffle_history_data, "C2S_common_raffle_history"> {
};

// The latest winner is therefore the last entry. Both the list and its entries are references that
// can be null.
struct S2C_common_raffle_history_data {
    /// Oldest first.
    ListRef<Ref<HistoryInfo>> history;

    RECORD_FIELDS(S2C_common_raffle_history_data, history)
};
struct S2C_common_raffle_history : S2CJsonProto<S2C_common_raffle_history_data, "S2C_common_raffle_history"> {
};

/// The chances of the three prize rows during a draw.
struct Probability {
    float reward1 = 0;
    float reward2 = 0;
    float reward3 = 0;

    RECORD_FIELDS(Probability, reward1, reward2, reward3)
};

struct C2S_common_raffle_extra_info_data {
    RECORD_FIELDS(C2S_common_raffle_extra_info_data, )
};
struct C2S_common_raffle_extra_info
    : C2SJsonProto<C2S_common_raffle_extra_info_data, "C2S_common_raffle_extra_info"> {};

// Mixes two draws: `ticket`, `progress` and `is_free` describe the current pool, while `rank` and
// `last_reward` look back at the last one. With `rank` 2 and `last_reward` 0 the player did win,
// but no prize is waiting any more.
struct S2C_common_raffle_extra_info_data {
    /// The player's tickets in the current pool.
    int ticket = 0;
    /// The player's prize level in the last draw, or 0.
    int rank = 0;
    /// The pool's fill, 0 to 1.
    double progress = 0;
    /// 1 while the daily free ticket waits.
    int is_free = 0;
    /// 0 while no draw runs.
    int64_t reveal_time = 0;
    // Comes in the same reply as `reveal_time`, so the time left can be taken as their difference:
    // 1000 less 940 leaves 60. Check `reveal_time` for 0 first, or the result is a large negative
    // number.
    int64_t now = 0;
    /// 1 while the last draw's prize is unclaimed.
    int last_reward = 0;
    // With `reward_type` 2 and `credit` 500 the prize is 500 diamonds and `USDs` does not count;
    // with `reward_type` 1 and `USDs` 5 it is five dollars.
    int credit = 0;
    // An int, so this prize has no cents.
    int USDs = 0;
    /// 2 for `credit` diamonds, otherwise `USDs` dollars.
    int reward_type = 0;
    // Null when the reply leaves it out, so test it before reading the chances.
    Ref<Probability> probability;
    int last_ad_buy_time = 0;
    /// Video tickets still to be had.
    int ad_lefts = 0;
    /// Packs bought of each row, which set its discount.
    int cur_buy_cnt0 = 0;
    // The rows have separate fields, not a list, so code that works by row number must map the
    // number to a field.
    int cur_buy_cnt1 = 0;
    int cur_buy_cnt2 = 0;

    RECORD_FIELDS(S2C_common_raffle_extra_info_data, ticket, rank, progress, is_free, reveal_time, now,
                  last_reward, credit, USDs, reward_type, probability, last_ad_buy_time, ad_lefts,
                  cur_buy_cnt0, cur_buy_cnt1, cur_buy_cnt2)
};
struct S2C_common_raffle_extra_info
    : S2CJsonProto<S2C_common_raffle_extra_info_data, "S2C_common_raffle_extra_info"> {};

struct C2S_common_raffle_pool_buy_ticket_data {
    /// An index into `Conf::shop`.
    int price_type = 0;

    RECORD_FIELDS(C2S_common_raffle_pool_buy_ticket_data, price_type)
};
// The default `price_type` of 0 is itself a valid index: a sender that forgets to set it asks for
// the first shop entry.
struct C2S_common_raffle_pool_buy_ticket
    : C2SJsonProto<C2S_common_raffle_pool_buy_ticket_data, "C2S_common_raffle_pool_buy_ticket"> {};

struct S2C_common_raffle_pool_buy_ticket_data {
    RECORD_FIELDS(S2C_common_raffle_pool_buy_ticket_data, )
};
struct S2C_common_raffle_pool_buy_ticket
    : S2CJsonProto<S2C_common_raffle_pool_buy_ticket_data, "S2C_common_raffle_pool_buy_ticket"> {};

struct C2S_common_raffle_pool_free_ticket_data {
    /// A video ticket rather than the daily free one.
    bool ad = false;

    RECORD_FIELDS(C2S_common_raffle_pool_free_ticket_data, ad)
};
// Serves both kinds of ticket. Left at its default, `ad` asks for the daily one that `is_free`
// announces; set to true, it asks for one of those counted by `ad_lefts`.
struct C2S_common_raffle_pool_free_ticket
    : C2SJsonProto<C2S_common_raffle_pool_free_ticket_data, "C2S_common_raffle_pool_free_ticket"> {};

struct S2C_common_raffle_pool_free_ticket_data {
    RECORD_FIELDS(S2C_common_raffle_pool_free_ticket_data, )
};
struct S2C_common_raffle_pool_free_ticket
    : S2CJsonProto<S2C_common_raffle_pool_free_ticket_data, "S2C_common_raffle_pool_free_ticket"> {};

struct C2S_get_common_raffle_reward_data {
    RECORD_FIELDS(C2S_get_common_raffle_reward_data, )
};
// Names no draw and no amount, so the server alone settles which prize is meant; the client knows
// it from `credit`, `USDs` and `reward_type`.
struct C2S_get_common_raffle_reward
    : C2SJsonProto<C2S_get_common_raffle_reward_data, "C2S_get_common_raffle_reward"> {};

struct S2C_get_common_raffle_reward_data {
    RECORD_FIELDS(S2C_get_common_raffle_reward_data, )
};
struct S2C_get_common_raffle_reward
    : S2CJsonProto<S2C_get_common_raffle_reward_data, "S2C_get_common_raffle_reward"> {};

/// A gift card of the face value `amount`, for `credit` diamonds.
struct Gifts {
    // Sent back in C2S_redeem_data to choose this card.
    int id = 0;
    NullableString currency;
    NullableString type;
    int credit = 0;
    double amount = 0;
    int expire = 0;

    RECORD_FIELDS(Gifts, id, currency, type, credit, amount, expire)
};

// Groups the gift cards of one provider, so finding an entry by its `id` means searching each
// group's `gifts`.
struct DiamondTypeCardData {
    NullableString provider;
    ListRef<Ref<Gifts>> gifts;

    RECORD_FIELDS(DiamondTypeCardData, provider, gifts)
};

struct C2S_gift_list_data {
    NullableString country;

    RECORD_FIELDS(C2S_gift_list_data, country)
};
struct C2S_gift_list : C2SJsonProto<C2S_gift_list_data, "C2S_gift_list"> {};

struct S2C_gift_list_data {
    ListRef<Ref<DiamondTypeCardData>> gift_list;

    RECORD_FIELDS(S2C_gift_list_data, gift_list)
};
struct S2C_gift_list : S2CJsonProto<S2C_gift_list_data, "S2C_gift_list"> {};

struct C2S_credit2USD_data {
    int credit = 0;

    RECORD_FIELDS(C2S_credit2USD_data, credit)
};
struct C2S_credit2USD : C2SJsonProto<C2S_credit2USD_data, "C2S_credit2USD"> {};

// Does not repeat the `credit` asked about, so a client with two conversions under way must keep
// track of which answer belongs to which.
struct S2C_credit2USD_data {
    double USD = 0;

    RECORD_FIELDS(S2C_credit2USD_data, USD)
};
struct S2C_credit2USD : S2CJsonProto<S2C_credit2USD_data, "S2C_credit2USD"> {};

struct C2S_redeem_data {
    /// Of the `Gifts` entry.
    int id = 0;
    NullableString redeem_email;
    NullableString mobile;

    RECORD_FIELDS(C2S_redeem_data, id, redeem_email, mobile)
};
// Sends neither price nor face value: `id` alone says what is being bought.
struct C2S_redeem : C2SJsonProto<C2S_redeem_data, "C2S_redeem"> {};

struct S2C_redeem_data {
    RECORD_FIELDS(S2C_redeem_data, )
};
struct S2C_redeem : S2CJsonProto<S2C_redeem_data, "S2C_redeem"> {};

struct C2S_redeem_cash_data {
    /// In the local currency.
    double amount = 0;
    NullableString redeem_email;
    NullableString mobile;
    bool USD = false;
    NullableString country;

    RECORD_FIELDS(C2S_redeem_cash_data, amount, redeem_email, mobile, USD, country)
};
// Unlike C2S_redeem it refers to no list entry, so the amount and its currency details travel in
// the request itself.
struct C2S_redeem_cash : C2SJsonProto<C2S_redeem_cash_data, "C2S_redeem_cash"> {};

struct S2C_redeem_cash_data {
    RECORD_FIELDS(S2C_redeem_cash_data, )
};
struct S2C_redeem_cash : S2CJsonProto<S2C_redeem_cash_data, "S2C_redeem_cash"> {};

/// Enters a referral code.
struct C2S_invited_data {
    NullableString code;

    RECORD_FIELDS(C2S_invited_data, code)
};
struct C2S_invited : C2SJsonProto<C2S_invited_data, "C2S_invited"> {};

// Unlike most replies in the invitation group this one has content, with `credit` as a number of
// its own beside `invited`.
struct S2C_invited_data {
    int invited = 0;
    int credit = 0;

    RECORD_FIELDS(S2C_invited_data, invited, credit)
};
struct S2C_invited : S2CJsonProto<S2C_invited_data, "S2C_invited"> {};

struct C2S_invite_wakeup_data {
    RECORD_FIELDS(C2S_invite_wakeup_data, )
};
struct C2S_invite_wakeup : C2SJsonProto<C2S_invite_wakeup_data, "C2S_invite_wakeup"> {};

struct S2C_invite_wakeup_data {
    RECORD_FIELDS(S2C_invite_wakeup_data, )
};
struct S2C_invite_wakeup : S2CJsonProto<S2C_invite_wakeup_data, "S2C_invite_wakeup"> {};

struct C2S_invite_wakeup_collect_data {
    RECORD_FIELDS(C2S_invite_wakeup_collect_data, )
};
// A separate step from C2S_invite_wakeup. Neither request has fields, so the server must know from
// the session whom it concerns.
struct C2S_invite_wakeup_collect : C2SJsonProto<C2S_invite_wakeup_collect_data, "C2S_invite_wakeup_collect"> {
};

struct S2C_invite_wakeup_collect_data {
    RECORD_FIELDS(S2C_invite_wakeup_collect_data, )
};
struct S2C_invite_wakeup_collect : S2CJsonProto<S2C_invite_wakeup_collect_data, "S2C_invite_wakeup_collect"> {
};

}  // namespace ProjectApp::Protocol
