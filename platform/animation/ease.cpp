/*
 * Computes easing curves from a small table of "in" functions, deriving the other forms by
 * mirroring. The enum value doubles as an index: after Linear come three forms for each family, so
 * the order of the enum, the families and the forms must agree, both for evaluating and for
 * parsing names.
 */
#include "platform/animation/ease.h"

#include <cmath>
#include <iterator>
#include <string>

#include "platform/base/text.h"
#include "platform/engine/geometry.h"

namespace platform {
namespace {

float BounceIn(float t) {
    constexpr float kFall = 2.75f;
    // Runs backwards, from 2.75 at the start to 0 at the end, through four arcs that meet at 0. At
    // t = 0.5, u is 1.375 and the second arc gives 1 - 0.765625 = 0.234375.
    const float u = (1 - t) * kFall;
    const auto arc = [u](float middle, float lowest) { return 1 - ((u - middle) * (u - middle) + lowest); };
    if (u < 1) return arc(0, 0);
    if (u < 2) return arc(1.5f, 0.75f);
    if (u < 2.5f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// A curve's "in" form; its "out" and "in-out" forms are mirror images.
struct Family {
    const char* name;
    float (*in)(float);
};

constexpr float kOvershoot = 1.70158f;
constexpr const char* kForms[] = {"In", "Out", "InOut"};
// In the order of `Ease`.
constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Bounce", BounceIn},
};
constexpr int kFormCount = std::size(kForms);

}  // namespace

float Eased(Ease ease, float t) {
    // Needed for exact ends, as the Expo formula gives about 0.001 at time 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // ExpoOut has the value 11, so its index is 10: family 3, form 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / kFormCount].in;
    switch (index % kFormCount) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (EqualsIgnoringCase(name, "Linear")) return Ease::Linear;
    int value = 1;
    for (const Family& family : kFamilies) {
        for (const char* form : kForms) {
            if (EqualsIgnoringCase(name, std::string(family.name) + form)) return static_cast<Ease>(value);
            ++value;
        }
    }
    return std::nullopt;
}

}  // namespace platform
