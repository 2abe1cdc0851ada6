#pragma once

#include "app/protocol/record_base.h"

namespace ProjectApp::Protocol {

/// A claimed task's reward: its `RewardType` and its amount.
struct TaskReward {
    int c = 0;
    int get = 0;

    RECORD_FIELDS(TaskReward, c, get)
};

/// Progress by task key.
using TaskCounters = OrderedMap<std::string, int>;
/// Claimed rewards by task key, then by the task's target as decimal text.
using TaskClaims = OrderedMap<std::string, OrderedMap<std::string, TaskReward>>;

/// The counters and flags that the client writes and the server keeps.
struct Preferences {
    int showEnergiesRuleView = 0;
    bool showRateUsView = false;
    int scratcherAwardTimes = 0;
    double max_score = 0;
    int exp = 0;
    int level = 0;
    int level_progress = 0;
    double coin = 0;
    double acc_coin = 0;
    /// Big integers as decimal text.
    NullableString _coin = "0";
    NullableString _acc_coin = "0";
    /// The last day seen, as "yyyyMMdd".
    NullableString date = "";
    int offline_timestamp = 0;
    TaskCounters life;
    TaskCounters daily;
    TaskClaims claim_achievements;
    TaskClaims claim_dailytasks;
    int gameStartCount = 0;
    /// Device time, in seconds.
    int64_t lastRedeemTitleTime = 0;
    int64_t loginGameTodayTimes = 0;
    bool raffleGuide_Game = false;

    RECORD_FIELDS(Preferences, showEnergiesRuleView, showRateUsView, scratcherAwardTimes, max_score, exp,
                  level, level_progress, coin, acc_coin, _coin, _acc_coin, date, offline_timestamp, life,
                  daily, claim_achievements, claim_dailytasks, gameStartCount, lastRedeemTitleTime,
                  loginGameTodayTimes, raffleGuide_Game)
};

}  // namespace ProjectApp::Protocol

PROTOCOL_MAPPING(extern, Preferences)
