/*
 * Composes and undoes the scale, turn and shift that place a scene object under its parent. The
 * local fields are the only stored values; world values are worked out on each call by recursion
 * up to the root, so a change to a parent shows in its children at once. The world setters convert
 * through the parent into local values. Turns are kept as Euler angles and become quaternions for
 * the arithmetic.
 */
#include "platform/engine/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"

namespace platform {
namespace {

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// An axis that was scaled to nothing cannot be recovered, and comes back as 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

Quaternion About(Vec3 axis, float degrees) {
    const float half = degrees * kRadiansPerDegree / 2;
    const Vec3 v = axis * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

// Adding a full turn before fmod brings negative angles into range: -90 gives 270.
float ToDegrees(float radians) {
    return std::fmod(radians / kRadiansPerDegree + 360, 360.f);
}

}  // namespace

Quaternion Quaternion::FromEuler(Vec3 degrees) {
    return About({0, 1, 0}, degrees.y) * About({1, 0, 0}, degrees.x) * About({0, 0, 1}, degrees.z);
}

Vec3 Quaternion::ToEuler() const {
    // Rounding can push the sine just past 1, where asin gives NaN. Straight up or down, angles of
    // (90, 30, 10) come back as (90, 20, 0), which is the same rotation.
    const float sinX = std::clamp(2 * (w * x - y * z), -1.f, 1.f);
    // Looking straight up or down, y and z turn about the same axis: give it all to y.
    if (std::abs(sinX) > 0.99999f)
        return {ToDegrees(std::copysign(kPi / 2, sinX)), ToDegrees(2 * std::atan2(y, w)), 0};
    return {ToDegrees(std::asin(sinX)), ToDegrees(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
            ToDegrees(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
}

Quaternion Quaternion::operator*(const Quaternion& inner) const {
    const Vec3 a{x, y, z};
    const Vec3 b{inner.x, inner.y, inner.z};
    const Vec3 v = b * w + a * inner.w + Cross(a, b);
    return {v.x, v.y, v.z, w * inner.w - (a.x * b.x + a.y * b.y + a.z * b.z)};
}

// The short form of q * point * q.Inverse(), valid for quaternions of length 1.
Vec3 Quaternion::operator*(Vec3 point) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = Cross(axis, point) * 2;
    return point + twice * w + Cross(axis, twice);
}

const Transform* Transform::Parent() const {
    return object_.parent_ ? &object_.parent_->transform : nullptr;
}

void Transform::SetPosition(Vec3 position) {
    localPosition = Parent() ? Parent()->WorldToLocal(position) : position;
}

Quaternion Transform::Rotation() const {
    return Parent() ? Parent()->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(Parent() ? Parent()->Rotation().Inverse() * rotation : rotation);
}

Vec3 Transform::Scale() const {
    return Parent() ? Parent()->Scale() * localScale : localScale;
}

// An axis on which the parent's scale is 0 gets a local scale of 0, whatever was asked for.
void Transform::SetScale(Vec3 scale) {
    localScale = Parent() ? Unscaled(scale, Parent()->Scale()) : scale;
}

Vec3 Transform::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = localPosition + LocalRotation() * (point * localScale);
    return Parent() ? Parent()->LocalToWorld(inParent) : inParent;
}

// Undoes LocalToWorld from the root down, at each level in the order shift, turn, scale. For an
// unturned root with localPosition.x 10 and localScale.x 2, a world x of 14 becomes (14 - 10) / 2
// = 2.
Vec3 Transform::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = Parent() ? Parent()->WorldToLocal(point) : point;
    return Unscaled(LocalRotation().Inverse() * (inParent - localPosition), localScale);
}

Matrix Transform::LocalMatrix() const {
    const Quaternion rotation = LocalRotation();
    // Depth is dropped after the turn, so 60 degrees about y halves the drawn width.
    const Vec3 xAxis = rotation * Vec3{localScale.x, 0, 0};
    const Vec3 yAxis = rotation * Vec3{0, localScale.y, 0};
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, localPosition.x, localPosition.y};
}

Matrix Transform::WorldMatrix() const {
    return Parent() ? Parent()->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

}  // namespace platform
