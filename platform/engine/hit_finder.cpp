/*
 * Lists the objects under a screen position as seen by the camera on the finder's own object.
 * FindHits checks the position against the camera's screen area, asks the derived class for
 * candidates, drops those whose layer the camera leaves out and adds the camera's depth to the
 * others. Flat boxes are tested at their object's distance, solid ones along the line between the
 * clip planes, and canvas nodes by their screen rectangles. The hits are not sorted by distance.
 */
#include "platform/engine/hit_finder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "platform/engine/scene.h"

namespace platform {
namespace {

float DistanceFrom(const Camera& camera, const SceneObject& object) {
    return camera.WorldToScreenPoint(object.transform.Position()).z;
}

/// The point under the pointer at that distance from the camera, counted from the box's centre.
Vec3 PointInBox(const HitBox& box, const Camera& camera, Vec2 position, float distance) {
    const Vec3 world = camera.ScreenToWorldPoint(Vec3::From(position, distance));
    // The centre is in the object's own units, so it comes off after the conversion. The tests can
    // then treat the box as upright and centred on the origin.
    return box.Owner()->transform.WorldToLocal(world) - box.center;
}

/// How far along the way from `from` to `to` (0 to 1) lies the entry into a box around the origin.
std::optional<float> EntryIntoBox(Vec3 from, Vec3 to, Vec3 size) {
    // The stretch of the way that lies inside the box on the axes seen so far. Starting from 0 to
    // 1 rules out anything before `from` or beyond `to`.
    float entry = 0;
    float exit = 1;
    for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
        const float half = size.*axis / 2;
        const float way = to.*axis - from.*axis;
        // A way parallel to these two faces never crosses them and would divide by zero: it runs
        // between them all along or misses the box.
        if (way == 0) {
            if (std::abs(from.*axis) > half) return std::nullopt;
            continue;
        }
        // A way towards smaller coordinates meets the far face first, hence the sorting. From 3 to
        // -1 with size 2, the crossings come out as 1 and 0.5, and `first` is 0.5.
        const auto [first, second] = std::minmax({(-half - from.*axis) / way, (half - from.*axis) / way});
        entry = std::max(entry, first);
        exit = std::min(exit, second);
    }
    // If the entry lies past the exit, the way leaves one pair of faces before it reaches another.
    // A start inside the box gives 0.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

void HitBox::OnAttached() {
    const Ref<SpriteRenderer> renderer = Owner()->GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    const Transform& transform = Owner()->transform;
    // The inverse brings the renderer's bounds into the object's own units. A flattened object has
    // no inverse, so its bounds are then taken unchanged.
    const Rect bounds = transform.WorldMatrix().Inverse().value_or(Matrix()).Bounds(renderer->Bounds());
    center = Vec3::From(bounds.Center());
    // A sprite has no thickness, so the depth already set is kept.
    size = Vec3::From(bounds.Size(), size.z);
}

void HitFinder::FindHits(Vec2 position, std::vector<PointerHit>& hits) const {
    const Ref<Camera> camera = Owner()->GetComponent<Camera>();
    if (!camera || !camera->ScreenRect().Contains(position)) return;

    for (PointerHit& hit : Candidates(*camera, position)) {
        // As unsigned, a negative layer becomes huge, so the single test against 32 covers both
        // ends and keeps the shift defined. Layer 5 passes when bit 5 of the mask is set.
        const auto layer = static_cast<unsigned>(hit.object->layer);
        if (layer >= 32 || (static_cast<unsigned>(camera->cullingMask) >> layer & 1) == 0) continue;
        hit.cameraDepth = camera->depth;
        hits.push_back(std::move(hit));
    }
}

std::vector<PointerHit> HitFinder2D::Candidates(const Camera& camera, Vec2 position) const {
    std::vector<PointerHit> hits;
    for (const Ref<HitBox2D>& box : Scene::Get().RunningComponents<HitBox2D>()) {
        const Ref<SceneObject> object = box->Owner();
        const float distance = DistanceFrom(camera, *object);
        const Vec2 point = PointInBox(*box, camera, position, distance).XY();
        // Contains takes in the left and top edges but not the right and bottom ones, so boxes
        // side by side do not both claim their common edge.
        if (!Rect::Around({}, box->size.XY()).Contains(point)) continue;
        const Ref<Drawable> drawable = object->GetComponent<Drawable>();
        hits.push_back(
            {.object = object, .sortingOrder = drawable ? drawable->sortingOrder : 0, .distance = distance});
    }
    return hits;
}

std::vector<PointerHit> HitFinder3D::Candidates(const Camera& camera, Vec2 position) const {
    std::vector<PointerHit> hits;
    for (const Ref<HitBox3D>& box : Scene::Get().RunningComponents<HitBox3D>()) {
        const Vec3 from = PointInBox(*box, camera, position, camera.nearClipPlane);
        const Vec3 to = PointInBox(*box, camera, position, camera.farClipPlane);
        if (const std::optional<float> entry = EntryIntoBox(from, to, box->size)) {
            // The share of the way is turned back into a distance: with planes at 1 and 101, an
            // entry of 0.25 gives 26.
            hits.push_back({.object = box->Owner(),
                            .distance = Lerp(camera.nearClipPlane, camera.farClipPlane, *entry)});
        }
    }
    return hits;
}

std::vector<PointerHit> CanvasHitFinder::Candidates(const Camera& camera, Vec2 position) const {
    std::vector<PointerHit> hits;
    for (const Ref<Canvas>& canvas : Scene::Get().RunningComponents<Canvas>()) {
        if (canvas->ViewingCamera().Get() != &camera) continue;
        for (const Ref<CanvasNode>& node : canvas->Owner()->ComponentsInTree<CanvasNode>()) {
            if (!node->IsRunning() || !node->Layout()->ScreenRect().Contains(position)) continue;
            // Nodes of one canvas get equal order and distance, so only their place in the list
            // tells which is in front.
            hits.push_back({.object = node->Owner(),
                            .sortingOrder = canvas->sortingOrder,
                            .distance = canvas->planeDistance});
        }
    }
    // What comes later in the tree is drawn on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace platform
