/*
 * Reads keys from JSON and evaluates the curve through them by cubic Hermite interpolation.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/json.h"

namespace platform {

Curve Curve::Read(const Json& entries) {
    Curve curve;
    for (const Json& entry : entries.AsArray()) {
        const Json::Array& parts = entry.AsArray();
        if (parts.size() < 2) throw std::runtime_error("A key needs a time and a value");
        Key key{parts[0].AsFloat(), parts[1].AsFloat()};
        if (parts.size() > 2) key.inSlope = parts[2].AsFloat();
        key.outSlope = parts.size() > 3 ? parts[3].AsFloat() : key.inSlope;
        // Equal times pass, and make the value jump there.
        if (!curve.keys.empty() && key.time < curve.keys.back().time)
            throw std::runtime_error("Keys are out of order");
        curve.keys.push_back(key);
    }
    return curve;
}

float Curve::ValueAt(float time) const {
    if (keys.empty()) return 0;
    // The first key later than the time. A key exactly at the time counts as passed, so the span
    // between the two keys is above 0.
    const auto next =
        std::partition_point(keys.begin(), keys.end(), [time](const Key& key) { return key.time <= time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    // The cubic that has both keys' values and slopes.
    const float span = next->time - last.time;
    // With keys at times 0 and 2, values 0 and 10, an out-slope of 4 and an in-slope of 0, time 1
    // gives t = 0.5 and 5 + 1 = 6.
    const float t = (time - last.time) / span;
    const float rest = 1 - t;
    return last.value + (next->value - last.value) * t * t * (3 - 2 * t) +
           span * t * rest * (last.outSlope * rest - next->inSlope * t);
}

}  // namespace platform
