#include "framework/core/scene/transform_extend.h"

#include <cmath>

#include "platform/engine/canvas.h"

namespace Astrolith {

void TransformExtend::SetColorAlpha(CanvasNode& graphic, float alpha) {
    graphic.color.a = alpha;
}

void TransformExtend::SetPosition(Transform& transform, float Vec3::*axis, float value) {
    Vec3 position = transform.Position();
    position.*axis = value;
    transform.SetPosition(position);
}

void TransformExtend::SetEulerAngle(Transform& transform, float Vec3::*axis, float degrees) {
    Vec3 angles = transform.EulerAngles();
    angles.*axis = degrees;
    transform.SetEulerAngles(angles);
}

float TransformExtend::Wrap(float degrees) {
    const float rest = std::fmod(degrees, 360.0f);
    // Whole turns stop at the end of the range that they reach first: 720 at 360, -720 at 0.
    return rest < 0 || (rest == 0 && degrees > 0) ? rest + 360 : rest;
}

}  // namespace Astrolith
