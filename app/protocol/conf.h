#pragma once

#include "app/protocol/record_base.h"

namespace ProjectApp::Protocol {

struct DailyCheckInAward {
    int credit = 0;

    RECORD_FIELDS(DailyCheckInAward, credit)
};

struct ConfDailyCheckIn {
    int days = 0;
    ListRef<Ref<DailyCheckInAward>> awards;

    RECORD_FIELDS(ConfDailyCheckIn, days, awards)
};

/// The referral code is appended to these.
struct ShareLinks {
    NullableString facebook;
    NullableString gplus;
    NullableString instagram;
    NullableString youtube;
    NullableString more;
    NullableString whatsapp;

    RECORD_FIELDS(ShareLinks, facebook, gplus, instagram, youtube, more, whatsapp)
};

/// The player's cash-out currency.
struct RedeemCash {
    NullableString country;
    /// The sign shown before an amount.
    NullableString currency;
    NullableString currency_code;
    double diamond_rate = 0;
    /// Local units per US dollar.
    double USD_rate = 0;
    double min_amount = 0;
    double max_amount = 0;

    RECORD_FIELDS(RedeemCash, country, currency, currency_code, diamond_rate, USD_rate, min_amount,
                  max_amount)
};

struct ConfigInvite {
    /// Cash for each invited friend.
    double USD = 0;
    /// Diamonds for entering a referral code.
    int invited_credit = 0;

    RECORD_FIELDS(ConfigInvite, USD, invited_credit)
};

struct TaskCenter {
    ListRef<NullableString> orders = MakeList<NullableString>();

    RECORD_FIELDS(TaskCenter, orders)
};

struct ConfClient {
    Ref<TaskCenter> task_center;
    int interstitial_time_interval = 0;
    /// Passed to the host as it stands.
    Json ad_limit;

    RECORD_FIELDS(ConfClient, task_center, interstitial_time_interval, ad_limit)
};

struct RaffleReward {
    int number = 0;
    /// 2 is diamonds, 3 is cash.
    int type = 0;
    int value = 0;
    float probability = 0;

    RECORD_FIELDS(RaffleReward, number, type, value, probability)
};

/// A pack of tickets and its price in diamonds.
struct RaffleTicket {
    int price = 0;
    int tickets = 0;

    RECORD_FIELDS(RaffleTicket, price, tickets)
};

struct GoldEggReward {
    NullableString rewardType;
    int reward = 0;
    int id = 0;

    RECORD_FIELDS(GoldEggReward, rewardType, reward, id)
};

/// The operation configuration, which comes with the login reply or from the client's cache.
struct Conf {
    Ref<ConfDailyCheckIn> daily_check_in;
    Ref<ShareLinks> share_links;
    Ref<RedeemCash> redeem_cash;
    Ref<ConfigInvite> invite;
    /// Passed to the host as it stands.
    Json ads;
    Ref<ConfClient> client;
    ListRef<Ref<RaffleReward>> reward;
    ListRef<Ref<RaffleTicket>> shop;
    /// Free raffle tickets a day.
    int daily_free = 0;
    int pay_scratcher_price = 0;
    ListRef<Ref<GoldEggReward>> gold_egg_reward;
    /// The discount on a raffle pack for each one already bought, up to `sale_max`.
    float sale_rate = 0;
    float sale_max = 0;
    int ad_cnt = 0;
    /// Minutes between two video tickets.
    int ad_wait_time = 0;

    RECORD_FIELDS(Conf, daily_check_in, share_links, redeem_cash, invite, ads, client, reward, shop,
                  daily_free, pay_scratcher_price, gold_egg_reward, sale_rate, sale_max, ad_cnt, ad_wait_time)
};

}  // namespace ProjectApp::Protocol

PROTOCOL_MAPPING(extern, Conf)
