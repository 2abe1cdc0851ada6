#pragma once

#include "platform/engine/geometry.h"

namespace platform {

class SceneObject;

/// A rotation in space.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Degrees about z, then x, then y.
    static Quaternion FromEuler(Vec3 degrees);
    /// Each angle in [0, 360).
    Vec3 ToEuler() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// `inner` is applied first.
    Quaternion operator*(const Quaternion& inner) const;
    Vec3 operator*(Vec3 point) const;
    bool operator==(const Quaternion&) const = default;
};

/// Where a scene object stands: relative to its parent (the fields) and in the world (the functions). y
/// points up.
class Transform {
public:
    explicit Transform(SceneObject& object) : object_(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition;
    /// Degrees, kept as they were written.
    Vec3 localEulerAngles;
    Vec3 localScale = Vec3::All(1);

    Quaternion LocalRotation() const { return Quaternion::FromEuler(localEulerAngles); }
    void SetLocalRotation(Quaternion rotation) { localEulerAngles = rotation.ToEuler(); }

    Vec3 Position() const { return LocalToWorld({}); }
    void SetPosition(Vec3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vec3 EulerAngles() const { return Rotation().ToEuler(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::FromEuler(degrees)); }
    /// The product of the scales from the root down.
    Vec3 Scale() const;
    void SetScale(Vec3 scale);

    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;
    /// The placement in the parent's plane, and in the world's, as they are drawn.
    Matrix LocalMatrix() const;
    Matrix WorldMatrix() const;

private:
    const Transform* Parent() const;

    SceneObject& object_;
};

}  // namespace platform
