#pragma once

#include <cstdint>

namespace platform {

/// The game's random numbers: unpredictable until seeded, the same on every machine afterwards. Not for
/// secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// In [0, 1).
    static float Value();
    /// From `min` up to but without `max`; `min` when they are equal.
    static int Range(int min, int max);
    static float Range(float min, float max);
};

}  // namespace platform
