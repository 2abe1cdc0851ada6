/*
 * Converts between world, screen and viewport positions through one matrix, built anew on each
 * call from the owner's transform, the viewport and the screen size. World and viewport y grow
 * upwards but screen y grows downwards, so each conversion flips it.
 */
#include "platform/engine/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object_template.h"
#include "platform/engine/scene.h"
#include "platform/engine/screen.h"

namespace platform {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->Owner()->tag == "MainCamera") return camera;
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    return Scene::Get().RunningComponents<Camera>();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const float distance = world.z - Owner()->transform.Position().z;
    return Vec3::From(WorldToScreen(distance).Apply(world.XY()), distance);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 position = Owner()->transform.Position();
    // A matrix that cannot be inverted gives the camera's own x and y.
    const auto toWorld = WorldToScreen(screen.z).Inverse();
    return Vec3::From(toWorld ? toWorld->Apply(screen.XY()) : position.XY(), position.z + screen.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 screen = WorldToScreenPoint(world);
    const Rect rect = ScreenRect();
    return {(screen.x - rect.x) / rect.width, (rect.Bottom() - screen.y) / rect.height, screen.z};
}

Rect Camera::ScreenRect() const {
    // The viewport counts from the bottom and the screen from the top. A viewport {0, 0, 1, 0.5}
    // starts at 1 - 0.5, the lower half of the screen.
    return Matrix::Scaling(Screen::Size())
        .Bounds({viewport.x, 1 - viewport.Bottom(), viewport.width, viewport.height});
}

Matrix Camera::WorldToScreen(float distance) const {
    // An orthographic view ignores the distance. Otherwise the visible half height grows with it,
    // and the lower limit keeps points at or behind the camera from causing a division by zero or
    // a mirrored picture.
    const float halfHeight = orthographic
                                 ? orthographicSize
                                 : std::max(distance, 1e-4f) * std::tan(fieldOfView * kRadiansPerDegree / 2);
    const Rect rect = ScreenRect();
    // With a height of 1280 pixels and a half height of 6.4 units, one unit is 100 pixels.
    const float pixelsPerUnit = rect.height / 2 / halfHeight;
    const Transform& eye = Owner()->transform;
    return Matrix::Placement(rect.Center(), eye.EulerAngles().z, {pixelsPerUnit, -pixelsPerUnit}) *
           Matrix::Translation(-eye.Position().XY());
}

void Camera::ReadTemplate(const TemplateFields& fields) {
    // Naming a background colour is what turns on clearing with it.
    if (fields.Has("backgroundColor")) clearFlags = ClearFlags::SolidColor;
    fields.Read("backgroundColor", backgroundColor);
    fields.Read("cullingMask", cullingMask);
    fields.Read("depth", depth);
    fields.Read("orthographicSize", orthographicSize);
}

}  // namespace platform
