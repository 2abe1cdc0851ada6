#pragma once

#include "server/world.h"

namespace server {

inline constexpr int kCardDesigns = 25;

/// The daily scratch cards and the claim card.
struct FreeCards {
    static constexpr const char* kRecord = "free_cards";

    /// The designs scratched since the last refill.
    std::vector<int> finished;
    /// 0 until a card is scratched, and then in the future.
    int refillTime = 0;
    /// From when on there is a claim card.
    int claimTime = 0;
    /// Cash prizes drawn on the day `cashDay`, and ever.
    int cashDay = 0;
    int cashPrizesThatDay = 0;
    int cashPrizes = 0;

    RECORD_FIELDS(FreeCards, finished, refillTime, claimTime, cashDay, cashPrizesThatDay, cashPrizes)
};

/// The player's cards, refilled if their time has come.
FreeCards& FreeCardsOf(Player player);

}  // namespace server
