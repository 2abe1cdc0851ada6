/*
 * Defines the JSON messages that carry account data, diamond changes, purchases, pushes, ticker
 * texts and rankings between client and server. A message is built on a record: the record repeats
 * its members in RECORD_FIELDS, and C2SJsonProto or S2CJsonProto ties the record type to the
 * message's name. The C2S types are what the client sends and the S2C types what it receives, with
 * the same name after the prefix where both exist. A change to a member therefore has to be made
 * in its RECORD_FIELDS entry too.
 */
#pragma once

#include "app/protocol/account_records.h"
#include "app/protocol/ws_net_msg.h"
#include "framework/net/json_proto.h"

/// The account's data, and the small services around it.
namespace ProjectApp::Protocol {

// The list is created empty with the record, so block names can be added to it at once.
struct C2S_info_data {
    /// The blocks wanted.
    ListRef<NullableString> fields = MakeList<NullableString>();

    RECORD_FIELDS(C2S_info_data, fields)
};
struct C2S_info : C2SJsonProto<C2S_info_data, "C2S_info"> {
    // These are the names to put into `fields`. Six of them are spelled like the member of
    // `S2C_info_data` that holds the block, for example "gifts" and `gifts`.
    static constexpr const char* field_basic = "basic";
    static constexpr const char* field_credits = "credits";
    static constexpr const char* field_msgs = "msgs";
    static constexpr const char* field_gifts = "gifts";
    static constexpr const char* field_personal = "personal";
    static constexpr const char* field_invite = "invite";
    static constexpr const char* field_share_tasks = "share_tasks";
    static constexpr const char* field_invite_wakeup = "invite_wakeup";
    static constexpr const char* field_redeem_cashes = "redeem_cashes";
};

/// A block that the reply lacks is null.
struct S2C_info_data {
    Ref<Invite> invite;
    Ref<InviteWakeup> invite_wakeup;
    Ref<Basic> basic;
    Ref<Personal> personal;
    // For the lists, null and empty differ: null means that the reply lacks the block, empty that
    // the block came without entries.
    ListRef<Ref<GiftRecordData>> gifts;
    ListRef<Ref<CashRecordData>> redeem_cashes;
    ListRef<Ref<WakeUpCommission>> rank_commision;
    ListRef<Ref<DailyTasksScratcher>> daily_tasks_scratcher;

    RECORD_FIELDS(S2C_info_data, invite, invite_wakeup, basic, personal, gifts, redeem_cashes, rank_commision,
                  daily_tasks_scratcher)
};
struct S2C_info : S2CJsonProto<S2C_info_data, "S2C_info"> {};

struct C2S_preferences_data {
    NullableString key = "3";

    RECORD_FIELDS(C2S_preferences_data, key)
};
/// Carries the changed fields of `Preferences` by name, not the record above. It has no reply.
struct C2S_preferences : C2SJsonProto<Json::Members, "C2S_preferences"> {};

// The elements of `conf_pos` are Json because they mix text and numbers: "shop", 2 and "price"
// would make `from` "shop_2_price".
struct C2S_update_credit_data {
    // A difference, while the reply's `credit` is a balance: the reply replaces the client's value
    // and must not be added to it.
    int change = 0;
    /// `conf_pos` joined with "_".
    NullableString from;
    /// What justifies the change: a table's name, a row's index and a column's name.
    ListRef<Json> conf_pos;

    RECORD_FIELDS(C2S_update_credit_data, change, from, conf_pos)
};
struct C2S_update_credit : C2SJsonProto<C2S_update_credit_data, "C2S_update_credit"> {};

struct S2C_update_credit_data {
    /// The new balance.
    int credit = 0;

    RECORD_FIELDS(S2C_update_credit_data, credit)
};
struct S2C_update_credit : S2CJsonProto<S2C_update_credit_data, "S2C_update_credit"> {};

/// A null field stays as it is.
struct C2S_set_personal_data {
    // An empty string is not null, so it counts as a new value and not as "leave this alone".
    NullableString nick;
    NullableString icon;
    NullableString sex;
    NullableString mobile;
    NullableString email;
    NullableString firebase_token;

    RECORD_FIELDS(C2S_set_personal_data, nick, icon, sex, mobile, email, firebase_token)
};
struct C2S_set_personal : C2SJsonProto<C2S_set_personal_data, "C2S_set_personal"> {
    /// Fills `data`, which the caller has created.
    void SetData(const Personal& personal);
};

// With plain Json as its data, this reply has no fixed fields to rely on.
struct S2C_set_personal : S2CJsonProto<Json, "S2C_set_personal"> {};

struct C2S_adwords_data {
    NullableString referrer;

    RECORD_FIELDS(C2S_adwords_data, referrer)
};
struct C2S_adwords : C2SJsonProto<C2S_adwords_data, "C2S_adwords"> {};

struct C2S_ad_event_data {
    NullableString sdk;
    NullableString type;
    NullableString id;
    NullableString name;
    NullableString event;

    RECORD_FIELDS(C2S_ad_event_data, sdk, type, id, name, event)
};
struct C2S_ad_event : C2SJsonProto<C2S_ad_event_data, "C2S_ad_event"> {};

struct C2S_push_data {
    NullableString type;
    NullableString content;
    NullableString title;
    int start = 0;
    int end = 0;
    int interval = 0;

    RECORD_FIELDS(C2S_push_data, type, content, title, start, end, interval)
};
struct C2S_push : C2SJsonProto<C2S_push_data, "C2S_push"> {
    // The data exists as soon as the message does, so a caller can set its fields directly.
    C2S_push() { data = Make<Data>(); }
};

struct S2C_push : S2CJsonProto<Json, "S2C_push"> {};

struct C2S_clear_push_data {
    ListRef<NullableString> types = MakeList<NullableString>();

    RECORD_FIELDS(C2S_clear_push_data, types)
};
struct C2S_clear_push : C2SJsonProto<C2S_clear_push_data, "C2S_clear_push"> {
    // Together with the default of `types`, this makes both levels up front: the message has its
    // data, and the data has an empty list to add to.
    C2S_clear_push() { data = Make<Data>(); }
};

/// A ticker text: the default one, and its translations.
struct BroadcastMsg {
    NullableString def;
    NullableString FR;
    NullableString BR;

    RECORD_FIELDS(BroadcastMsg, def, FR, BR)
};

struct C2S_broadcast_data {
    // Starts as null: the nested record has to be created before its texts are set.
    Ref<BroadcastMsg> msg;

    RECORD_FIELDS(C2S_broadcast_data, msg)
};
struct C2S_broadcast : C2SJsonProto<C2S_broadcast_data, "C2S_broadcast"> {};

// The priority exists only on this side; `C2S_broadcast_data` has no field for it, so a sender
// cannot choose one.
struct S2C_broadcast_data {
    /// The priority in the ticker's queue.
    int pri = 0;
    Ref<BroadcastMsg> msg;
    NullableString pg;

    RECORD_FIELDS(S2C_broadcast_data, pri, msg, pg)
};
struct S2C_broadcast : S2CJsonProto<S2C_broadcast_data, "S2C_broadcast"> {};

struct C2S_verify_token_data {
    NullableString orderId;
    NullableString packageName;
    NullableString productId;
    NullableString purchaseToken;

    RECORD_FIELDS(C2S_verify_token_data, orderId, packageName, productId, purchaseToken)
};
struct C2S_verify_token : C2SJsonProto<C2S_verify_token_data, "C2S_verify_token"> {
    void InitData();
};

struct S2C_verify_token_data {
    int status = 0;
    // A pointer beside a plain number: test it for null before reading the purchase, whatever
    // `status` holds.
    Ref<IAP_Item> IAP_item;

    RECORD_FIELDS(S2C_verify_token_data, status, IAP_item)
};
struct S2C_verify_token : S2CJsonProto<S2C_verify_token_data, "S2C_verify_token"> {};

/// The names of the rankings.
struct Rank_V2_Const {
    static constexpr const char* credit = "credit";
    static constexpr const char* max_score = "max_score";
    static constexpr const char* commission = "commission";
};

struct C2S_ranking_v2_data {
    // Takes one of the `Rank_V2_Const` names. `InitData` covers the ranking by highest score, so
    // for another one this field has to be set separately.
    NullableString name;
    bool personal_only = false;

    RECORD_FIELDS(C2S_ranking_v2_data, name, personal_only)
};
struct C2S_ranking_v2 : C2SJsonProto<C2S_ranking_v2_data, "C2S_ranking_v2"> {
    /// Asks for the ranking by highest score.
    void InitData(bool onlyPerson);
};

// One row of a ranking, used for the listed players and for the player's own place alike.
struct UserInfoData {
    int score = 0;
    int num = 0;
    NullableString name;
    int change_num = 0;
    NullableString icon;
    int sub_score = 0;

    RECORD_FIELDS(UserInfoData, score, num, name, change_num, icon, sub_score)
};

// Only the current season has the player's own row; `PreSeason` has just the list. In both, `num`
// is text, unlike the int `num` of a row.
struct CurSeason {
    NullableString num;
    ListRef<Ref<UserInfoData>> ranking;
    Ref<UserInfoData> personal_ranking;

    RECORD_FIELDS(CurSeason, num, ranking, personal_ranking)
};

struct PreSeason {
    NullableString num;
    ListRef<Ref<UserInfoData>> ranking;

    RECORD_FIELDS(PreSeason, num, ranking)
};

struct S2C_ranking_v2_data {
    int next_season_time = 0;
    Ref<CurSeason> cur_season;
    Ref<PreSeason> pre_season;

    RECORD_FIELDS(S2C_ranking_v2_data, next_season_time, cur_season, pre_season)
};
struct S2C_ranking_v2 : S2CJsonProto<S2C_ranking_v2_data, "S2C_ranking_v2"> {};

}  // namespace ProjectApp::Protocol

// Stands outside the namespace, and of the records above only `S2C_info_data` has such a line.
PROTOCOL_MAPPING(extern, S2C_info_data)
