/*
 * Rounds in floating point first, then converts the whole result; 2.5 rounds to 2 and 3.5 to 4.
 */
#include "framework/core/scene/math_util.h"

#include <cmath>

namespace Astrolith {

int MathUtil::RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int MathUtil::CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int MathUtil::FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

}  // namespace Astrolith
