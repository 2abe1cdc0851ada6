/*
 * Holds the names that tie preferences and tasks to their records, and the two flush intervals.
 * PreferencesMgr uses a preference key twice: as the event it dispatches on a change, and as the
 * name it looks up in the JSON of the whole record when it flushes. A key must therefore equal the
 * member's JSON name, or the lookup misses the value.
 */
#pragma once

#include "app/prelude.h"
#include "framework/core/app/app_const.h"

namespace ProjectApp {

/// The keys under which the server-kept preferences are announced and sent.
struct PreferencesMsg {
    static constexpr const char* showEnergiesRuleView = "showEnergiesRuleView";
    static constexpr const char* showRateUsView = "showRateUsView";
    static constexpr const char* scratcherAwardTimes = "scratcherAwardTimes";
    static constexpr const char* max_score = "max_score";
    static constexpr const char* exp = "exp";
    static constexpr const char* level = "level";
    static constexpr const char* level_progress = "level_progress";
    // `coin` and `acc_coin` are numbers, while `_coin` and `_acc_coin` hold a big integer as text.
    // They are four separate values: setting one leaves the others alone.
    static constexpr const char* coin = "coin";
    static constexpr const char* acc_coin = "acc_coin";
    static constexpr const char* _coin = "_coin";
    static constexpr const char* _acc_coin = "_acc_coin";
    // The day of the last login that was noticed, as YYYYMMDD. A login on another day replaces it
    // and counts as a new day.
    static constexpr const char* date = "date";
    static constexpr const char* offline_timestamp = "offline_timestamp";
    static constexpr const char* life = "life";
    static constexpr const char* daily = "daily";
    static constexpr const char* claim_achievements = "claim_achievements";
    static constexpr const char* claim_dailytasks = "claim_dailytasks";
    static constexpr const char* gameStartCount = "gameStartCount";
    static constexpr const char* lastRedeemTitleTime = "lastRedeemTitleTime";
    static constexpr const char* loginGameTodayTimes = "loginGameTodayTimes";
    static constexpr const char* raffleGuide_Game = "raffleGuide_Game";
};

/// Seconds between two flushes.
struct PreferencesConst : ProcessWide<PreferencesConst> {
    /// For the coin counters, which change often.
    static constexpr float AutoDelaySaveTimeInterval = 5;
    // Read from AppConst when the object is made, which is why it is a member reached through
    // `Get()` and not a constant like the one above.
    const float SaveTimeInterval = AppConst::Get().FrameRateTimestep;
};

/// The keys of the task records, as the task table names them. Both kinds of win count as one task.
struct Preferences_Task {
    static constexpr const char* Score_Reach_2200_Points_N_Times = "Score_Reach_2200_Points_N_Times";
    static constexpr const char* Reach_Top_Score_N = "Reach_Top_Score_N";
    static constexpr const char* Win_N_Times_in_Common_Mode = "Win_N_Times_in_Common_Mode";
    // Shares the text of the common mode; one of its own would split the count over two records.
    static constexpr const char* Win_N_Times_in_3_Card_Mode = "Win_N_Times_in_Common_Mode";
    static constexpr const char* Level_Reached_LV_N = "Level_Reached_LV_N";
    static constexpr const char* Get_N_Free_Magic_wands = "Get_N_Free_Magic_wands";
    static constexpr const char* play_N_Free_Lucky_Spin = "play_N_Free_Lucky_Spin";
    static constexpr const char* Special_theme_N_Times = "Special_theme_N_Times";
    static constexpr const char* Have_N_share = "Have_N_share";
    static constexpr const char* Invite_N_Friends = "Invite_N_Friends";
    static constexpr const char* Watch_N_videos = "Watch_N_videos";
    static constexpr const char* Landing_account = "Landing_account";
    static constexpr const char* Binding_phone = "Binding_phone";
};

/// The game's keys in the device's preferences.
struct PrefsKeyGameConst {
    static constexpr const char* RewardNotification = "RewardNotification";
};

}  // namespace ProjectApp
