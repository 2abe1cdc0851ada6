/*
 * Turns input events into pointer actions and delivers them to scene objects. For each pointer
 * event, PointerSource first refreshes the hit and the hover, then presses, drags, releases or
 * scrolls with that hit. An action goes to the nearest object, from the hit one upwards, that has
 * a running handler for it. The state of a stroke lives in data_ from press to release, and
 * handlers get it with each action the source sends.
 */
#include "platform/engine/world_pointer.h"

#include <algorithm>
#include <tuple>

#include "platform/base/frame.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace platform {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Collects the handlers before any is called, so one that adds or removes components does not
// disturb the loop in Send.
std::vector<Ref<PointerHandler>> HandlersOf(const SceneObject& object, PointerAction action) {
    std::vector<Ref<PointerHandler>> handlers;
    for (const Ref<Component>& component : object.Components()) {
        const Ref<PointerHandler> handler = component.As<PointerHandler>();
        if (handler && component->IsRunning() && handler->Handles(action)) handlers.push_back(handler);
    }
    return handlers;
}

Ref<SceneObject> ReceiverOf(const Weak<SceneObject>& hit, PointerAction action) {
    Ref<SceneObject> object = hit.Lock();
    while (object && HandlersOf(*object, action).empty()) object = object->Parent();
    return object;
}

}  // namespace

Ref<WorldPointerRouter> WorldPointerRouter::Current() {
    const std::vector<Ref<WorldPointerRouter>> routers = Scene::Get().RunningComponents<WorldPointerRouter>();
    return routers.empty() ? nullptr : routers.front();
}

void WorldPointerRouter::Send(const Ref<SceneObject>& object, PointerAction action, const PointerData& data) {
    if (!object) return;
    for (const Ref<PointerHandler>& handler : HandlersOf(*object, action)) {
        Guarded("PointerHandler::OnPointer", [&] { handler->OnPointer(action, data); });
    }
}

std::vector<PointerHit> WorldPointerRouter::HitsAt(Vec2 position) const {
    std::vector<PointerHit> hits;
    for (const Ref<HitFinder>& finder : Scene::Get().RunningComponents<HitFinder>())
        finder->FindHits(position, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) {
        // Depth and order are compared with a and b swapped, so larger values come first, while
        // smaller distances do. Camera depth 1 precedes depth 0 at any distance; with depth and
        // order equal, distance 2 precedes 5. Full ties keep the order in which they were found.
        return std::tie(b.cameraDepth, b.sortingOrder, a.distance) <
               std::tie(a.cameraDepth, a.sortingOrder, b.distance);
    });
    return hits;
}

void WorldPointerRouter::Select(const Ref<SceneObject>& object) {
    if (object == Selected()) return;
    // The new selection is stored first, so a Deselect handler that asks for Selected() already
    // gets the new object.
    Send(std::exchange(selected_, object).Lock(), PointerAction::Deselect, {});
    Send(object, PointerAction::Select, {});
}

void PointerSource::OnFrame() {
    const Ref<WorldPointerRouter> router = Owner()->GetComponent<WorldPointerRouter>();
    if (!router || !router->IsRunning()) return;
    // Sent before the events, so an object selected by a press gets its first update a frame
    // later.
    Send(router->Selected(), PointerAction::UpdateSelected);
    for (const InputEvent& event : Input::Get().Events()) Handle(*router, event);
}

void PointerSource::Handle(WorldPointerRouter& router, const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::KeyDown && event.key == Key::Enter)
        Send(router.Selected(), PointerAction::Submit);
    // Keys and text must not reach MoveTo, which would take their position for the pointer's.
    if (event.kind == Kind::KeyDown || event.kind == Kind::Text) return;

    MoveTo(router, event.position);
    data_.scroll = event.wheel;
    if (event.kind == Kind::PointerDown) Press(router);
    if (event.kind == Kind::PointerMove) Drag();
    if (event.kind == Kind::PointerUp) Release();
    if (event.kind == Kind::Wheel)
        Send(ReceiverOf(data_.hitObject, PointerAction::Scroll), PointerAction::Scroll);
}

void PointerSource::MoveTo(const WorldPointerRouter& router, Vec2 position) {
    const std::vector<PointerHit> hits = router.HitsAt(position);
    data_.delta = position - std::exchange(data_.position, position);
    data_.hitObject = hits.empty() ? nullptr : hits.front().object;

    const Ref<SceneObject> hovered = ReceiverOf(data_.hitObject, PointerAction::Enter);
    // Compares receivers, not hits: moving between two children whose parent handles Enter for
    // both raises neither Exit nor Enter.
    if (hovered == hovered_.Lock()) return;
    Send(std::exchange(hovered_, hovered), PointerAction::Exit);
    Send(hovered, PointerAction::Enter);
}

void PointerSource::Press(WorldPointerRouter& router) {
    Ref<SceneObject> pressed = ReceiverOf(data_.hitObject, PointerAction::Down);
    if (!pressed) pressed = ReceiverOf(data_.hitObject, PointerAction::Click);
    // The time runs from press to press: three presses on one object, 0.2 seconds apart, count 1,
    // 2 and 3.
    const bool isRepeat =
        pressed == lastPressed_.Lock() && Time::RealNow() - lastPressTime_ < kDoubleClickSeconds;
    lastPressed_ = pressed;
    lastPressTime_ = Time::RealNow();

    data_.clickCount = isRepeat ? data_.clickCount + 1 : 1;
    data_.pressPosition = data_.position;
    data_.rawPressObject = data_.hitObject;
    data_.pressObject = pressed;
    data_.dragObject = ReceiverOf(data_.hitObject, PointerAction::Drag);
    isDragging_ = false;
    canClick_ = true;

    // Without a receiver this clears the selection, so a press on empty space deselects.
    router.Select(ReceiverOf(data_.hitObject, PointerAction::Select));
    Send(pressed, PointerAction::Down);
}

void PointerSource::Drag() {
    if (!data_.dragObject) return;
    if (!isDragging_) {
        // Measured in a straight line from the press. With a threshold of 10, the move that
        // reaches 10 pixels sends both BeginDrag and the first Drag.
        if ((data_.position - data_.pressPosition).Length() < dragThreshold) return;
        isDragging_ = true;
        Send(data_.dragObject, PointerAction::BeginDrag);
        // An ancestor's drag takes the press away from its child.
        if (data_.pressObject != data_.dragObject) {
            Send(std::exchange(data_.pressObject, nullptr), PointerAction::Up);
            canClick_ = false;
        }
    }
    Send(data_.dragObject, PointerAction::Drag);
}

// The order is Up, Click, EndDrag. An object that takes both press and drag still gets its Click
// if the pointer is released over it, however far it was dragged. The references are cleared last
// because handlers receive them in data_.
void PointerSource::Release() {
    Send(data_.pressObject, PointerAction::Up);
    if (std::exchange(canClick_, false) &&
        ReceiverOf(data_.hitObject, PointerAction::Click) == data_.pressObject.Lock()) {
        Send(data_.pressObject, PointerAction::Click);
    }
    if (std::exchange(isDragging_, false)) Send(data_.dragObject, PointerAction::EndDrag);
    data_.rawPressObject = data_.pressObject = data_.dragObject = nullptr;
}

void PointerSource::Send(const Weak<SceneObject>& object, PointerAction action) const {
    WorldPointerRouter::Send(object.Lock(), action, data_);
}

}  // namespace platform
