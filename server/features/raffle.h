#pragma once

#include <string>
#include <vector>

#include "server/world.h"

namespace server {

/// What one player has in a pool.
struct RaffleEntry {
    std::string uid;
    int tickets = 0;
    /// The index of each pack bought; they earn the discount.
    std::vector<int> packs;

    RECORD_FIELDS(RaffleEntry, uid, tickets, packs)
};

/// The pool that is filling or being drawn. It moves on only when somebody asks about the raffle.
struct RafflePool {
    static constexpr const char* kRecord = "raffle_pool";
    /// Tickets. The simulated players alone take a little over three minutes to buy them.
    static constexpr int kCapacity = 200;
    static constexpr int kDrawSeconds = 30;

    /// Counts the draws from 1; 0 before the first pool.
    int number = 0;
    /// When a simulated player buys next.
    int nextVisit = 0;
    /// 0 until the pool is full.
    int revealTime = 0;
    std::vector<RaffleEntry> entries;

    RECORD_FIELDS(RafflePool, number, nextVisit, revealTime, entries)
};

/// The first prize of one draw.
struct RaffleWinner {
    int number = 0;
    std::string uid;
    int time = 0;
    int tickets = 0;
    int dollars = 0;

    RECORD_FIELDS(RaffleWinner, number, uid, time, tickets, dollars)
};

struct RaffleHistory {
    static constexpr const char* kRecord = "raffle_history";

    /// Oldest first.
    std::vector<RaffleWinner> winners;

    RECORD_FIELDS(RaffleHistory, winners)
};

/// What a player keeps from one pool to the next.
struct RaffleAccount {
    static constexpr const char* kRecord = "raffle";

    /// Prize levels from 1, oldest first: a later draw takes no prize away.
    std::vector<int> unclaimedRanks;
    int claimedRank = 0;
    int freeTicketDay = 0;
    int lastVideoTime = 0;
    /// On the day of `lastVideoTime`.
    int videos = 0;

    RECORD_FIELDS(RaffleAccount, unclaimedRanks, claimedRank, freeTicketDay, lastVideoTime, videos)
};

/// The free ticket and the video tickets that the player has taken today, and how many a day offers.
int GiftTicketsToday(Player player);
int GiftTicketsPerDay(const World& world);

}  // namespace server
