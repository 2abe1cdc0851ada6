/*
 * Small numeric helpers: random values, rounding, angle conversion, and constant or evenly filled
 * vectors. The float range interpolates with RandomZeroOne, which itself scales a whole-number
 * draw, so both random paths end in the same integer generator.
 */
#pragma once

#include <cmath>

#include "framework/prelude.h"
#include "platform/engine/geometry.h"
#include "platform/engine/random.h"

namespace Astrolith {

struct MathUtil {
    static constexpr float PI = 3.1415927f;

    /// Up to but without `max`.
    static int RandomRange(int min, int max) { return Random::Range(min, max); }
    /// Both bounds included.
    static float RandomRange(float min, float max) { return std::lerp(min, max, RandomZeroOne()); }
    /// Both 0 and 1 included, in steps of 2^-24.
    static float RandomZeroOne() {
        // A float holds every whole number up to 2^24 exactly, so a drawn step converts and
        // divides without rounding.
        constexpr int kSteps = 1 << 24;
        // The integer range leaves out its upper bound; the + 1 lets kSteps itself be drawn, which
        // gives exactly 1.
        return static_cast<float>(Random::Range(0, kSteps + 1)) / kSteps;
    }

    /// Halves go to the even neighbour.
    static int RoundToInt(float value);
    static int CeilToInt(float value);
    static int FloorToInt(float value);

    static constexpr float AngleToRadian(float degrees) { return degrees * PI / 180; }
    static constexpr float RadianToAngle(float radians) { return radians * 180 / PI; }
};

struct VectorConst {
    static constexpr Vec2 HalfV2{0.5f, 0.5f};
    static constexpr Vec3 XMirrorV3{-1, 1, 1};
};

struct VectorUtil {
    static constexpr Vec2 GetSameXY(float v) { return {v, v}; }
    static constexpr Vec3 GetSameXY1(float v) { return {v, v, 1}; }
    static constexpr Vec3 GetSameXYCustomZ(float v, float z) { return {v, v, z}; }
};

}  // namespace Astrolith

namespace AstrolithPlugin {

struct MathConst {
    static constexpr int OneKBSize = 1024;
    static constexpr int OneMBSize = 1024 * OneKBSize;
};

}  // namespace AstrolithPlugin
