/*
 * Fetches and switches a camera's hit finders, lists what lies under a screen position and sends
 * pointer events to world objects. The two pass-on methods share one helper and differ in the role
 * field they fill. That helper and the top-hit queries work from the same hit list, which is empty
 * without a current router, so then nothing is passed on and nothing counts as hit.
 */
#include "framework/core/scene/event_util.h"

#include "framework/core/scene/engine_util.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"

namespace Astrolith {
namespace {

// With hits A, B and C and an event that came from A, `isOnce` sends to B and stops; otherwise B
// and then C receive it.
void Penetrate(const PointerData& data, PointerAction action, bool isOnce,
               Weak<SceneObject> PointerData::*role) {
    // What was passed on has hit nothing and goes no further, or two objects would hand it back and forth.
    if (!data.hitObject) return;
    for (const PointerHit& hit : EventUtil::GetPosRaycastResults(data.position)) {
        // The object that was hit first has had the event already.
        if (hit.object == data.hitObject.Lock()) continue;

        // `hitObject` stays unset here, so a receiver that passes this event on again ends at the
        // check above.
        PointerData passed{.rawPressObject = hit.object};
        passed.*role = hit.object;
        WorldPointerRouter::Send(hit.object, action, passed);
        if (isOnce) return;
    }
}

}  // namespace

Ref<HitFinder2D> EventUtil::Get2DRaycaster(const Ref<Camera>& camera) {
    return EngineUtil::GetComponentOrAdd<HitFinder2D>(camera);
}

Ref<HitFinder3D> EventUtil::Get3DRaycaster(const Ref<Camera>& camera) {
    return EngineUtil::GetComponentOrAdd<HitFinder3D>(camera);
}

Ref<CanvasHitFinder> EventUtil::GetUIRaycaster(const Ref<Camera>& camera) {
    return EngineUtil::GetComponentOrAdd<CanvasHitFinder>(camera);
}

void EventUtil::Set2DRaycasterEnabled(const Ref<Camera>& camera, bool enabled) {
    // The getter adds a missing finder, so even switching off leaves one on the camera.
    Get2DRaycaster(camera)->SetEnabled(enabled);
}

void EventUtil::Set3DRaycasterEnabled(const Ref<Camera>& camera, bool enabled) {
    Get3DRaycaster(camera)->SetEnabled(enabled);
}

void EventUtil::SetUIRaycasterEnabled(const Ref<Camera>& camera, bool enabled) {
    GetUIRaycaster(camera)->SetEnabled(enabled);
}

void EventUtil::ExecuteClickEvent(const Ref<SceneObject>& object) {
    WorldPointerRouter::Send(object, PointerAction::Click, {});
}

void EventUtil::PenetrateExecuteClick(const PointerData& data, PointerAction action, bool isOnce) {
    Penetrate(data, action, isOnce, &PointerData::pressObject);
}

void EventUtil::PenetrateExecuteDrag(const PointerData& data, PointerAction action, bool isOnce) {
    Penetrate(data, action, isOnce, &PointerData::dragObject);
}

std::vector<PointerHit> EventUtil::GetPosRaycastResults(Vec2 position) {
    const Ref<WorldPointerRouter> router = WorldPointerRouter::Current();
    return router ? router->HitsAt(position) : std::vector<PointerHit>();
}

Ref<SceneObject> EventUtil::GetTopRaycastResult() {
    const std::vector<PointerHit> hits = GetPosRaycastResults(Input::Get().PointerPosition());
    return hits.empty() ? nullptr : hits.front().object;
}

bool EventUtil::IsPointerOnEventObj() {
    // The held check comes first and spares the hit test while no pointer is down.
    return Input::Get().IsPointerHeld() && HasRaycastResult();
}

}  // namespace Astrolith
