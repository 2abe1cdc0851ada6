#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    // clang-format off
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
};

/// The progress at time `t`: exactly 0 up to time 0 and exactly 1 from time 1 on.
float Eased(Ease ease, float t);

/// By its name above, in any letter case.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace platform
