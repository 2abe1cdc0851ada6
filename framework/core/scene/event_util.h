#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/engine/world_pointer.h"

namespace Astrolith {

/// Hit tests and pointer events for world objects, through the current WorldPointerRouter.
struct EventUtil {
    /// The hit finder on the camera's object, added when it is missing.
    static Ref<HitFinder2D> Get2DRaycaster(const Ref<Camera>& camera);
    static Ref<HitFinder3D> Get3DRaycaster(const Ref<Camera>& camera);
    static Ref<CanvasHitFinder> GetUIRaycaster(const Ref<Camera>& camera);
    static void Set2DRaycasterEnabled(const Ref<Camera>& camera, bool enabled);
    static void Set3DRaycasterEnabled(const Ref<Camera>& camera, bool enabled);
    static void SetUIRaycasterEnabled(const Ref<Camera>& camera, bool enabled);

    static void ExecuteClickEvent(const Ref<SceneObject>& object);
    /// Pass an event on to the other objects under the pointer, or with `isOnce` to the nearest of them.
    static void PenetrateExecuteClick(const PointerData& data, PointerAction action, bool isOnce);
    static void PenetrateExecuteDrag(const PointerData& data, PointerAction action, bool isOnce);

    /// Nearest first; none while the event system is off. The position is in screen pixels from the top left.
    static std::vector<PointerHit> GetPosRaycastResults(Vec2 position);
    /// The nearest object under the pointer; empty when there is none.
    static Ref<SceneObject> GetTopRaycastResult();
    static bool HasRaycastResult() { return static_cast<bool>(GetTopRaycastResult()); }
    /// Whether a finger is down on an object.
    static bool IsPointerOnEventObj();
};

}  // namespace Astrolith
