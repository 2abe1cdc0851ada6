#include "app/protocol/game_messages.h"
#include "server/features.h"

namespace server {
namespace {

struct CheckIn {
    static constexpr const char* kRecord = "check_in";

    /// The client takes `day` for the days before the one that `next_time` marks as taken.
    BasicDailyCheckIn progress;
    /// Days taken whose diamonds the client has yet to ask for.
    std::vector<int> unpaidDays;

    RECORD_FIELDS(CheckIn, progress, unpaidDays)
};

CheckIn& CheckInOf(Player player) {
    CheckIn& checkIn = player.State<CheckIn>();
    BasicDailyCheckIn& progress = checkIn.progress;
    if (progress.next_time != 0 && player.world.now >= progress.next_time)
        progress = {.day = progress.day + 1};
    return checkIn;
}

S2C_daily_check_in_data TakeToday(Player player) {
    const Json::Array& days = player.world.data.Table("CheckIn");
    auto& [progress, unpaidDays] = CheckInOf(player);
    Require(progress.next_time == 0, "ALREADY CHECKED IN");
    Require(progress.day < std::ssize(days), "CHECK-IN FINISHED");

    const Json& today = days.at(progress.day);
    progress.next_time = (player.world.Today() + 1) * kSecondsPerDay;
    unpaidDays.push_back(today["id"].AsInt());
    // The client reads its progress from the account info only.
    player.PushInfo({C2S_info::field_basic});
    return {.credit = today["reward"].AsInt(), .daily_check_in = Make<BasicDailyCheckIn>(progress)};
}

void CheckReward(Player player, const Json& row) {
    Require(std::erase(CheckInOf(player).unpaidDays, row["id"].AsInt()) != 0, "NOT EARNED");
}

/// A client that ended between a check-in and its pop-up will never ask for those diamonds.
void PayLeftovers(Player player) {
    for (const int id : std::exchange(CheckInOf(player).unpaidDays, {}))
        player.GrantCredit(player.world.data.Row("CheckIn", "id", id)["reward"].AsInt());
}

void FillBasic(Player player, Basic& basic) {
    basic.daily_check_in = Make<BasicDailyCheckIn>(CheckInOf(player).progress);
}

}  // namespace

void AddCheckIn(Features& features) {
    features.Answer<C2S_daily_check_in, S2C_daily_check_in, TakeToday>();
    features.rewardChecks.Set("CheckIn", CheckReward);
    features.onStart.push_back(PayLeftovers);
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
