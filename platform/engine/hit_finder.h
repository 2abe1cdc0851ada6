#pragma once

#include <vector>

#include "platform/engine/scene_object.h"

namespace platform {

class Camera;

/// An object under the pointer, with what decides which of two is in front.
struct PointerHit {
    Ref<SceneObject> object;
    float cameraDepth = 0;
    int sortingOrder = 0;
    /// From the camera, in world units.
    float distance = 0;
};

/// Makes its object hittable. The box is in the object's own units and starts out around its sprite, if any.
class HitBox : public Component {
public:
    Vec3 center;
    Vec3 size = Vec3::All(1);

protected:
    void OnAttached() override;
};

/// A rectangle in the object's plane.
class HitBox2D : public HitBox {};
class HitBox3D : public HitBox {};

/// On a camera's object: lets the pointer reach one kind of thing that the camera sees.
class HitFinder : public Component {
public:
    /// Appends what lies under that screen position (pixels from the top left).
    void FindHits(Vec2 position, std::vector<PointerHit>& hits) const;

private:
    virtual std::vector<PointerHit> Candidates(const Camera& camera, Vec2 position) const = 0;
};

class HitFinder2D : public HitFinder {
    std::vector<PointerHit> Candidates(const Camera& camera, Vec2 position) const override;
};

class HitFinder3D : public HitFinder {
    std::vector<PointerHit> Candidates(const Camera& camera, Vec2 position) const override;
};

/// Finds the pictures and texts of canvases.
class CanvasHitFinder : public HitFinder {
    std::vector<PointerHit> Candidates(const Camera& camera, Vec2 position) const override;
};

}  // namespace platform
