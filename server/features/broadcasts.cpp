#include <array>

#include "server/features.h"

namespace server {
namespace {

/// In bytes. Every player's ticker is taken up for as long as a text runs.
constexpr size_t kLongestBroadcast = 200;
constexpr int kSecondsBetweenBroadcasts = 10;
constexpr int kNewsPriority = 0;
constexpr int kPlayerPriority = 1;

constexpr int kShortestNewsPause = 60;
constexpr int kLongestNewsPause = 150;
/// News that is this many seconds overdue fell due while nobody played.
constexpr int kStaleNewsSeconds = 10;

/// Each takes a simulated player's name.
constexpr std::array kNews = {"Check In/{0}",
                              "{0} found 500 diamonds in a golden egg!",
                              "{0} scratched a card and won 2000 diamonds!",
                              "{0} unlocked a new topic card!",
                              "{0} won a prize in the raffle!",
                              "{0} woke up three friends!"};

struct NewsDesk {
    static constexpr const char* kRecord = "news_desk";

    int nextTime = 0;
    int edition = 0;

    RECORD_FIELDS(NewsDesk, nextTime, edition)
};

struct Speaker {
    static constexpr const char* kRecord = "speaker";

    int lastTime = 0;

    RECORD_FIELDS(Speaker, lastTime)
};

void Announce(World& world, int priority, const std::string& text) {
    world.PushToAll<S2C_broadcast>({.pri = priority, .msg = Make<BroadcastMsg>(BroadcastMsg{.def = text})});
}

void Relay(Player player, const C2S_broadcast_data& request) {
    Require(request.msg && !request.msg->def.empty(), "NO TEXT");
    Require(request.msg->def.Str().size() <= kLongestBroadcast, "TEXT TOO LONG");
    const int lastTime = std::exchange(player.State<Speaker>().lastTime, player.world.now);
    Require(player.world.now - lastTime >= kSecondsBetweenBroadcasts, "TOO EARLY");
    Announce(player.world, kPlayerPriority, request.msg->def);
}

void TellNews(World& world) {
    if (!world.IsAnyoneOnline()) return;
    auto& [nextTime, edition] = world.Shared<NewsDesk>();
    if (world.now < nextTime) return;

    // Its own dice, so that the prizes of a seed do not depend on how long the player takes.
    Dice dice(++edition);
    const bool isStale = world.now - nextTime > kStaleNewsSeconds;
    nextTime =
        world.now + (isStale ? kShortestNewsPause : dice.Between(kShortestNewsPause, kLongestNewsPause));
    if (isStale || world.data.simulatedProfiles.empty()) return;
    const std::string& name = dice.Pick(world.data.simulatedProfiles).nick;
    Announce(world, kNewsPriority, Format(dice.Pick(kNews), name));
}

}  // namespace

void AddBroadcasts(Features& features) {
    features.Accept<C2S_broadcast, Relay>();
    features.onTick.push_back(TellNews);
}

}  // namespace server
