#include "server/features/raffle.h"

#include <algorithm>
#include <cmath>

#include "app/protocol/reward_messages.h"
#include "server/features.h"

namespace server {
namespace {

constexpr int kDiamondPrize = 2;
/// The ranks before it have one winner each.
constexpr int kConsolationRank = GameData::kRaffleRanks;
constexpr int kSecondsBetweenVisits = 2;
/// A pool that follows a long-past draw has been open for this many seconds.
constexpr int kHeadStartSeconds = 45;
constexpr int kOpeningHistory = 12;
constexpr size_t kKeptHistory = 100;

const RaffleReward& PrizeOf(const World& world, int rank) {
    return *world.data.conf->reward->at(rank - 1);
}

int TicketsIn(const std::vector<RaffleEntry>& entries) {
    int tickets = 0;
    for (const RaffleEntry& entry : entries) tickets += entry.tickets;
    return tickets;
}

RaffleEntry EntryOf(const RafflePool& pool, const std::string& uid) {
    const auto entry = std::ranges::find(pool.entries, uid, &RaffleEntry::uid);
    return entry == pool.entries.end() ? RaffleEntry{} : *entry;
}

/// The tickets that fill the pool start its draw.
RaffleEntry& AddTickets(RafflePool& pool, const std::string& uid, int tickets, int time) {
    auto entry = std::ranges::find(pool.entries, uid, &RaffleEntry::uid);
    if (entry == pool.entries.end()) entry = pool.entries.insert(entry, {.uid = uid});
    entry->tickets += tickets;
    if (pool.revealTime == 0 && TicketsIn(pool.entries) >= RafflePool::kCapacity)
        pool.revealTime = time + RafflePool::kDrawSeconds;
    return *entry;
}

void RecordWinner(World& world, int number, const RaffleEntry& entry, int time) {
    std::vector<RaffleWinner>& winners = world.Shared<RaffleHistory>().winners;
    winners.push_back({number, entry.uid, time, entry.tickets, PrizeOf(world, 1).value});
    if (winners.size() > kKeptHistory) winners.erase(winners.begin());
}

/// Draws one ticket and takes its holder out, so that nobody wins twice. Every entry holds a ticket.
RaffleEntry TakeWinner(std::vector<RaffleEntry>& entries, Dice& dice) {
    int ticket = dice.Between(1, TicketsIn(entries));
    auto holder = entries.begin();
    while ((ticket -= holder->tickets) > 0) ++holder;
    const RaffleEntry winner = *holder;
    entries.erase(holder);
    return winner;
}

void Reveal(World& world, RafflePool pool) {
    std::erase_if(pool.entries, [](const RaffleEntry& entry) { return entry.tickets <= 0; });
    for (int place = 1; !pool.entries.empty(); ++place) {
        const RaffleEntry winner = TakeWinner(pool.entries, world.dice);
        if (place == 1) RecordWinner(world, pool.number, winner, pool.revealTime);
        const Player player(world, winner.uid);
        if (!player.IsSimulated())
            player.State<RaffleAccount>().unclaimedRanks.push_back(std::min(place, kConsolationRank));
    }
}

/// The simulated players have dice of their own, so that looking at the raffle changes nobody's prizes.
void AddSimulatedTickets(World& world, RafflePool& pool) {
    const std::vector<Player> crowd = world.SimulatedPlayers();
    while (!crowd.empty() && pool.revealTime == 0 && pool.nextVisit <= world.now) {
        Dice dice(pool.nextVisit);
        const Player& visitor = dice.Pick(crowd);
        AddTickets(pool, visitor.uid, dice.Between(1, 3), pool.nextVisit);
        pool.nextVisit += kSecondsBetweenVisits;
    }
}

/// A new server already has winners to show, one for each of the last days. Returns how many.
int AddOpeningHistory(World& world) {
    const std::vector<Player> crowd = world.SimulatedPlayers();
    if (crowd.empty()) return 0;
    Dice dice(world.now);
    for (int number = 1; number <= kOpeningHistory; ++number) {
        RecordWinner(world, number, {.uid = dice.Pick(crowd).uid, .tickets = dice.Between(3, 40)},
                     world.now - (kOpeningHistory + 1 - number) * kSecondsPerDay);
    }
    return kOpeningHistory;
}

/// The pool, brought up to the present.
RafflePool& PoolOf(World& world) {
    RafflePool& pool = world.Shared<RafflePool>();
    const int earliestOpening = world.now - kHeadStartSeconds;
    if (pool.number == 0) pool = {.number = AddOpeningHistory(world) + 1, .nextVisit = earliestOpening};
    AddSimulatedTickets(world, pool);
    if (pool.revealTime != 0 && pool.revealTime <= world.now) {
        Reveal(world, pool);
        pool = {.number = pool.number + 1, .nextVisit = std::max(pool.revealTime, earliestOpening)};
        AddSimulatedTickets(world, pool);
    }
    return pool;
}

int PacksBought(const RaffleEntry& entry, int pack) {
    return static_cast<int>(std::ranges::count(entry.packs, pack));
}

int VideosToday(Player player) {
    const RaffleAccount& account = player.State<RaffleAccount>();
    return account.lastVideoTime / kSecondsPerDay == player.world.Today() ? account.videos : 0;
}

S2C_common_raffle_history_data GetHistory(Player player) {
    World& world = player.world;
    PoolOf(world);
    const auto history = MakeList<Ref<HistoryInfo>>();
    for (const RaffleWinner& winner : world.Shared<RaffleHistory>().winners) {
        const Player holder(world, winner.uid);
        history->push_back(Make<HistoryInfo>(HistoryInfo{.NO = winner.number,
                                                         .name = holder.Name(),
                                                         .icon = holder.HeadUrl(),
                                                         .country = holder.State<Account>().country,
                                                         .revealed_time = winner.time,
                                                         .ticket = winner.tickets,
                                                         .price = winner.dollars}));
    }
    return {history};
}

S2C_common_raffle_extra_info_data GetExtraInfo(Player player) {
    World& world = player.world;
    const RafflePool& pool = PoolOf(world);
    const RaffleEntry entry = EntryOf(pool, player.uid);
    const RaffleAccount& account = player.State<RaffleAccount>();
    const int sold = TicketsIn(pool.entries);
    // The client shows twice what it is sent.
    const auto halfChance = static_cast<float>(0.5 * entry.tickets / std::max(sold, RafflePool::kCapacity));

    S2C_common_raffle_extra_info_data info = {
        .ticket = entry.tickets,
        .rank = account.unclaimedRanks.empty() ? account.claimedRank : account.unclaimedRanks.front(),
        .progress = std::min(1.0, static_cast<double>(sold) / RafflePool::kCapacity),
        .is_free = account.freeTicketDay != world.Today(),
        .reveal_time = pool.revealTime,
        .now = world.now,
        .last_reward = !account.unclaimedRanks.empty(),
        .probability = Make<Probability>(halfChance, halfChance, halfChance),
        .last_ad_buy_time = account.lastVideoTime,
        .ad_lefts = std::max(0, world.data.conf->ad_cnt - VideosToday(player)),
        .cur_buy_cnt0 = PacksBought(entry, 0),
        .cur_buy_cnt1 = PacksBought(entry, 1),
        .cur_buy_cnt2 = PacksBought(entry, 2)};
    if (info.rank != 0) {
        const RaffleReward& prize = PrizeOf(world, info.rank);
        info.reward_type = prize.type;
        (prize.type == kDiamondPrize ? info.credit : info.USDs) = prize.value;
    }
    return info;
}

void BuyPack(Player player, const C2S_common_raffle_pool_buy_ticket_data& request) {
    const Conf& conf = *player.world.data.conf;
    const int index = request.price_type;
    Require(index >= 0 && index < std::ssize(ItemsOf(conf.shop)), "NO SUCH PACK");
    RafflePool& pool = PoolOf(player.world);
    Require(pool.revealTime == 0, "DRAW IN PROGRESS");

    // In the client's precision, so that the price charged is the price shown.
    const auto bought = static_cast<float>(PacksBought(EntryOf(pool, player.uid), index));
    const double discount = std::min(conf.sale_rate * bought, conf.sale_max);
    const RaffleTicket& pack = *conf.shop->at(index);
    player.SpendCredit(TruncateToInt(std::ceil((1 - discount) * pack.price)));
    AddTickets(pool, player.uid, pack.tickets, player.world.now).packs.push_back(index);
    player.PushInfo({C2S_info::field_basic});
}

/// These still join a running draw: it may have started during the video.
void TakeFreeTicket(Player player, const C2S_common_raffle_pool_free_ticket_data& request) {
    World& world = player.world;
    const Conf& conf = *world.data.conf;
    RaffleAccount& account = player.State<RaffleAccount>();
    if (request.ad) {
        Require(VideosToday(player) < conf.ad_cnt, "NO VIDEO TICKET LEFT");
        Require(world.now >= account.lastVideoTime + conf.ad_wait_time * 60, "TOO EARLY");
        account.videos = VideosToday(player) + 1;
        account.lastVideoTime = world.now;
    } else {
        Require(std::exchange(account.freeTicketDay, world.Today()) != world.Today(), "ALREADY CLAIMED");
    }
    AddTickets(PoolOf(world), player.uid, request.ad ? 1 : conf.daily_free, world.now);
}

void ClaimPrize(Player player) {
    RaffleAccount& account = player.State<RaffleAccount>();
    Require(!account.unclaimedRanks.empty(), "NO AWARD");
    account.claimedRank = account.unclaimedRanks.front();
    account.unclaimedRanks.erase(account.unclaimedRanks.begin());

    const RaffleReward& prize = PrizeOf(player.world, account.claimedRank);
    const bool isDiamonds = prize.type == kDiamondPrize;
    isDiamonds ? player.GrantPrize(prize.value) : player.GrantCashPrize(prize.value);
}

}  // namespace

int GiftTicketsToday(Player player) {
    return VideosToday(player) + (player.State<RaffleAccount>().freeTicketDay == player.world.Today());
}

int GiftTicketsPerDay(const World& world) {
    return world.data.conf->ad_cnt + 1;
}

void AddRaffle(Features& features) {
    features.Answer<C2S_common_raffle_history, S2C_common_raffle_history, GetHistory>();
    features.Answer<C2S_common_raffle_extra_info, S2C_common_raffle_extra_info, GetExtraInfo>();
    features.Answer<C2S_common_raffle_pool_buy_ticket, S2C_common_raffle_pool_buy_ticket, BuyPack>();
    features.Answer<C2S_common_raffle_pool_free_ticket, S2C_common_raffle_pool_free_ticket, TakeFreeTicket>();
    features.Answer<C2S_get_common_raffle_reward, S2C_get_common_raffle_reward, ClaimPrize>();
}

}  // namespace server
