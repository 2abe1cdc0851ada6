#include "platform/engine/random.h"

#include <cmath>
#include <random>

#include "platform/base/process.h"

namespace platform {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut by
// hand.
struct Generator : ProcessWide<Generator> {
    std::mt19937_64 bits{std::random_device()()};
};

}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator::Get().bits.seed(seed);
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    return std::ldexp(static_cast<float>(Generator::Get().bits() >> (64 - kFloatBits)), -kFloatBits);
}

int Random::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto offset =
        static_cast<std::int64_t>(Generator::Get().bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

}  // namespace platform
