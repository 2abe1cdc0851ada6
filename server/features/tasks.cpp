#include <algorithm>

#include "server/features.h"
#include "server/features/account.h"
#include "server/features/invitations.h"

namespace server {
namespace {

constexpr int kAchievementType = 2;

/// Row ids of the "Task" table.
struct PaidTasks {
    static constexpr const char* kRecord = "paid_tasks";

    std::vector<int> achievements;
    std::vector<int> daily;
    /// The day of `daily`, as "yyyyMMdd".
    std::string date;

    RECORD_FIELDS(PaidTasks, achievements, daily, date)
};

/// The client resets its daily tasks by its own calendar. That is believed as long as it only goes forward
/// and stays within a day of ours.
void FollowClientDate(Player player, PaidTasks& paid) {
    const std::string& date = player.State<KeptPreferences>().values.date;
    const auto ourDate = [&](int days) {
        return DateTime::FromUnixUtc(player.world.now + days * kSecondsPerDay).ToString("yyyyMMdd");
    };
    if (date > paid.date && (date == ourDate(-1) || date == ourDate(0) || date == ourDate(1))) {
        paid.daily.clear();
        paid.date = date;
    }
    // What is paid without a date counts for today, or naming today afterwards would have it paid again.
    if (paid.date.empty()) paid.date = ourDate(0);
}

/// Videos and shares happen on the device, so for those there is only the client's count.
int ProgressOf(Player player, const std::string& taskKey, bool isAchievement) {
    const Personal& personal = player.State<Account>().personal;
    if (taskKey == "Landing_account") return !personal.email.empty();
    if (taskKey == "Binding_phone") return !personal.mobile.empty();
    if (taskKey == "Invite_N_Friends") return static_cast<int>(player.State<Invitations>().friends.size());
    const Preferences& preferences = player.State<KeptPreferences>().values;
    return (isAchievement ? preferences.life : preferences.daily).GetOr(taskKey);
}

bool IsAchievement(const Json& row) {
    return row["type"].AsInt() == kAchievementType;
}

bool IsEarned(Player player, const Json& row) {
    return ProgressOf(player, row["taskKey"].AsString(), IsAchievement(row)) >= row["value"].AsInt();
}

/// Notes the row as paid, today for a daily task; false when it already was.
bool NotePaid(Player player, const Json& row) {
    PaidTasks& paid = player.State<PaidTasks>();
    FollowClientDate(player, paid);
    std::vector<int>& ids = IsAchievement(row) ? paid.achievements : paid.daily;
    if (std::ranges::count(ids, row["id"].AsInt()) != 0) return false;
    ids.push_back(row["id"].AsInt());
    return true;
}

void CheckReward(Player player, const Json& row) {
    Require(IsEarned(player, row), "NOT EARNED");
    Require(NotePaid(player, row), "ALREADY PAID");
}

/// The client's day is followed when it says so, as well as at a claim: a claim that it recorded and never
/// asked to be paid for belongs to the day it was made, however long the player stays away.
void FollowPreferences(Player player) {
    FollowClientDate(player, player.State<PaidTasks>());
}

/// The client records a claim in its preferences at once, and asks for the diamonds only after the pop-up
/// and the fly-in. A client that ended in between never asks: pay what it claimed, earned and was not paid,
/// on the day of the claim, which is still the day of the paid list.
void PayLeftovers(Player player) {
    const Preferences& preferences = player.State<KeptPreferences>().values;
    for (const Json& row : player.world.data.Table("Task")) {
        const TaskClaims& claims =
            IsAchievement(row) ? preferences.claim_achievements : preferences.claim_dailytasks;
        const auto* tiers = claims.Find(row["taskKey"].AsString());
        if (tiers && tiers->Contains(std::to_string(row["value"].AsInt())) && IsEarned(player, row) &&
            NotePaid(player, row))
            player.GrantCredit(row["reward"].AsInt());
    }
}

}  // namespace

void AddTasks(Features& features) {
    features.rewardChecks.Set("Task", CheckReward);
    features.onStart.push_back(PayLeftovers);
    features.onPreferences.push_back(FollowPreferences);
}

}  // namespace server
