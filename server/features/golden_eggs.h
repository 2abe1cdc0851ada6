#pragma once

#include "server/world.h"

namespace server {

struct GoldenEggs {
    static constexpr const char* kRecord = "golden_eggs";

    /// Eggs broken since the last refill.
    int broken = 0;
    /// 0 until an egg is broken, and then in the future.
    int refillTime = 0;

    RECORD_FIELDS(GoldenEggs, broken, refillTime)
};

/// The player's eggs, refilled if their time has come.
GoldenEggs& GoldenEggsOf(Player player);

}  // namespace server
