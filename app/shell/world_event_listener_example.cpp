/*
 * Wires each target object to click, hover and drag handlers on attach, then moves a dragged
 * object by the pointer's screen movement.
 */
#include "app/shell/world_event_listener_example.h"

#include "framework/core/scene/event_util.h"
#include "framework/ui/world/pointer_listeners.h"
#include "platform/base/log.h"

namespace ProjectApp {

void WorldEventListenerExample::OnAttached() {
    EventUtil::Get2DRaycaster(camera.Lock());
    for (const Weak<SceneObject>& target : targetObjs) Listen(target.Lock());
}

void WorldEventListenerExample::Listen(const Ref<SceneObject>& target) {
    // The log handlers capture this weak reference, so they do not keep the target alive
    // themselves.
    const Weak<SceneObject> object = target;
    const Ref<ClickListener> click = ClickListener::GetForm2D(target);
    click->onClick = {this, [object] { Log::Info("点击物体 " + object->name); }};
    click->onPointerEnter = {this, [object] { Log::Info("进入物体 " + object->name); }};
    click->onPointerExit = {this, [object] { Log::Info("离开物体 " + object->name); }};

    const Ref<DragListener> drag = DragListener::GetForm2D(target);
    drag->onBeginDrag = {this, [](const PointerData& data) { ClickPenetrater::Add(data.dragObject.Lock()); }};
    drag->onDrag = {this, &WorldEventListenerExample::OnDrag};
}

void WorldEventListenerExample::OnDrag(const PointerData& data) const {
    Transform& transform = data.dragObject->transform;
    // The delta is in screen units, so it is added to the projected position before converting
    // back: (100, 50) moved by (5, -2) becomes (105, 48) on screen.
    const Vec3 onScreen = camera->WorldToScreenPoint(transform.Position());
    transform.SetPosition(camera->ScreenToWorldPoint(onScreen + Vec3::From(data.delta)));
}

}  // namespace ProjectApp
