#pragma once

#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"

namespace platform {

enum class ClearFlags { DepthOnly, SolidColor };

/// Looks along z at the objects of the layers in its mask. Screen positions are pixels from the top left,
/// like the pointer's; their z is the distance in front of the camera.
class Camera : public Component {
public:
    /// The first running camera on an object tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    /// The running cameras.
    static std::vector<Ref<Camera>> All();

    ClearFlags clearFlags = ClearFlags::DepthOnly;
    Color backgroundColor = Color::Black();
    /// Shown whole and centred behind everything that the camera sees, as for a video.
    Ref<Texture> backdrop;
    /// One bit per layer: see `Layers::Mask`.
    int cullingMask = -1;
    float nearClipPlane = -1000;
    float farClipPlane = 1000;
    /// The part of the screen that it fills, from (0, 0) at the bottom left to (1, 1).
    Rect viewport{0, 0, 1, 1};
    /// Cameras of greater depth draw later: see `DrawOrder`.
    float depth = 0;
    bool orthographic = true;
    /// Half the height of the view in world units.
    float orthographicSize = 6.4f;
    /// In degrees from bottom to top; it counts when the camera is not orthographic.
    float fieldOfView = 60;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// From (0, 0) at the viewport's bottom left to (1, 1).
    Vec3 WorldToViewportPoint(Vec3 world) const;

    /// The viewport in screen pixels.
    Rect ScreenRect() const;
    /// From the world plane that far in front of the camera to the screen.
    Matrix WorldToScreen(float distance) const;

    void ReadTemplate(const TemplateFields& fields) override;
};

}  // namespace platform
