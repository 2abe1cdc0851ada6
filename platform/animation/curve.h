#pragma once

#include <vector>

namespace platform {

class Json;

/// A value over time: smooth between its keys, level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// Value per unit of time, arriving at the key and leaving it.
        float inSlope = 0;
        float outSlope = 0;
    };

    /// From a list of `[time, value, inSlope, outSlope]`. A missing in-slope is 0, and a missing out-slope
    /// is the in-slope. Throws for keys that are malformed or out of order.
    static Curve Read(const Json& entries);

    /// 0 without keys.
    float ValueAt(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

}  // namespace platform
