#pragma once

#include "server/world.h"

namespace server {

/// The name under which an egg's prize is held.
inline constexpr const char* kGoldenEggGame = "golden_egg";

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
