/*
 * Sets one axis of a transform at a time. Local values are written straight into the transform's
 * fields, while world position and world angles are read whole, changed in one component and
 * written back. The private helpers take that component as a member pointer, so one body serves x,
 * y and z.
 */
#pragma once

#include "framework/prelude.h"
#include "platform/engine/transform.h"

namespace platform {
// The declaration is enough here, since the header just names a reference to it.
class CanvasNode;
}

namespace Astrolith {

/// Setters for one axis of a transform; the other two keep their values. Angles are degrees.
class TransformExtend {
public:
    static void SetPostionX(Transform& transform, float x) { SetPosition(transform, &Vec3::x, x); }
    static void SetPostionY(Transform& transform, float y) { SetPosition(transform, &Vec3::y, y); }
    static void SetPostionZ(Transform& transform, float z) { SetPosition(transform, &Vec3::z, z); }

    static void SetLocalPostionX(Transform& transform, float x) { transform.localPosition.x = x; }
    static void SetLocalPostionY(Transform& transform, float y) { transform.localPosition.y = y; }
    static void SetLocalPostionZ(Transform& transform, float z) { transform.localPosition.z = z; }

    static void SetLocalScaleX(Transform& transform, float x) { transform.localScale.x = x; }
    static void SetLocalScaleY(Transform& transform, float y) { transform.localScale.y = y; }
    static void SetLocalScaleZ(Transform& transform, float z) { transform.localScale.z = z; }

    /// The local angle is first brought into 0 to 360, both included.
    static void SetLocalEulerAngleX(Transform& transform, float x) { transform.localEulerAngles.x = Wrap(x); }
    // For example, -90 is stored as 270 and 450 as 90.
    static void SetLocalEulerAngleY(Transform& transform, float y) { transform.localEulerAngles.y = Wrap(y); }
    static void SetLocalEulerAngleZ(Transform& transform, float z) { transform.localEulerAngles.z = Wrap(z); }

    // World angles are handed on as given, without Wrap.
    static void SetEulerAngleX(Transform& transform, float x) { SetEulerAngle(transform, &Vec3::x, x); }
    static void SetEulerAngleY(Transform& transform, float y) { SetEulerAngle(transform, &Vec3::y, y); }
    static void SetEulerAngleZ(Transform& transform, float z) { SetEulerAngle(transform, &Vec3::z, z); }

    // Red, green and blue stay as they are.
    static void SetColorAlpha(CanvasNode& graphic, float alpha);

private:
    static void SetPosition(Transform& transform, float Vec3::*axis, float value);
    // The other two angles are written back as EulerAngles reports them at that moment.
    static void SetEulerAngle(Transform& transform, float Vec3::*axis, float degrees);
    // The remainder of fmod keeps the sign of its input, so a negative one gets a full turn added:
    // -450 leaves -90 and becomes 270.
    static float Wrap(float degrees);
};

}  // namespace Astrolith
