/*
 * Turns pointer actions into calls of the callbacks set on a listener, or passes them to objects
 * beneath. `Hears` names the actions a listener takes, and `OnPointer` picks the callback. Only
 * the click listener keeps state between events: a press begun by Down is timed in `OnFrame`, and
 * the outcome decides what Up and Click do.
 */
#include "framework/ui/world/pointer_listeners.h"

#include "framework/core/scene/event_util.h"
#include "platform/engine/time.h"

namespace Astrolith {
namespace {

using enum PointerAction;

bool IsPress(PointerAction action) {
    return action == Down || action == Up || action == Click;
}

// Both `OnPointer` and `ClearAllEvent` walk this table, so a callback without a row would neither
// fire nor be cleared.
constexpr std::pair<PointerAction, VoidDataDelegate EventListener::*> kEventCallbacks[] = {
    {Down, &EventListener::onClickDown},
    {Up, &EventListener::onClickUp},
    {Click, &EventListener::onClick},
    {BeginDrag, &EventListener::onBeginDrag},
    {Drag, &EventListener::onDrag},
    {EndDrag, &EventListener::onEndDrag},
    {Enter, &EventListener::onPointerEnter},
    {Exit, &EventListener::onPointerExit},
    {Scroll, &EventListener::onScroll},
    {Submit, &EventListener::onSubmit},
    {Select, &EventListener::onSelect},
    {Deselect, &EventListener::onDeselect},
    {UpdateSelected, &EventListener::onUpdateSelect},
};

}  // namespace

bool ClickListener::Hears(PointerAction action) {
    return IsPress(action) || action == Enter || action == Exit;
}

void ClickListener::OnPointer(PointerAction action, const PointerData& data) {
    switch (action) {
        case Enter:
            onPointerEnter(data);
            break;
        case Exit:
            onPointerExit(data);
            // Leaving ends the press: coming back does not resume it, and a later Up brings no
            // `onLongPressUp`.
            isPointerDown = isLongPressTriggered = false;
            break;
        case Down:
            onClickDown(data);
            isPointerDown = true;
            isLongPressTriggered = false;
            pointerDownTime = Time::Now();
            break;
        case Up:
            onClickUp(data);
            isPointerDown = false;
            // The flag outlasts Up so that a Click arriving afterwards is still held back; the
            // next Down or Exit clears it.
            if (isLongPressTriggered) onLongPressUp(data);
            break;
        case Click:
            if (data.clickCount == 2) onDblClick(data);
            // A long press swallows the click only if `onLongPress` is set. A click count of 2
            // gives `onDblClick`, then `onClick`.
            if (!onLongPress || !isLongPressTriggered) onClick(data);
            break;
        default:
            break;
    }
}

void ClickListener::ClearAllEvent() {
    onPointerEnter = onPointerExit = onClickDown = onClickUp = onClick = onDblClick = onLongPressUp = nullptr;
    onLongPress = nullptr;
}

void ClickListener::OnFrame() {
    if (!isPointerDown || isLongPressTriggered) return;
    // Pressed at 10 with a duration of 1, it triggers in the first frame at about 11 or later.
    if (Time::Now() - pointerDownTime + Time::kTolerance < longPressDuration) return;
    // Limits it to once per press, and is set even without an `onLongPress`, so `onLongPressUp`
    // still follows.
    isLongPressTriggered = true;
    onLongPress(Owner());
}

bool DragListener::Hears(PointerAction action) {
    return action == BeginDrag || action == Drag || action == EndDrag;
}

void DragListener::OnPointer(PointerAction action, const PointerData& data) {
    if (action == BeginDrag) onBeginDrag(data);
    if (action == Drag) onDrag(data);
    if (action == EndDrag) onEndDrag(data);
}

void DragListener::ClearAllEvent() {
    onBeginDrag = onDrag = onEndDrag = nullptr;
}

void EventListener::OnPointer(PointerAction action, const PointerData& data) {
    for (const auto& [trigger, callback] : kEventCallbacks) {
        if (trigger == action) (this->*callback)(data);
    }
}

void EventListener::ClearAllEvent() {
    for (const auto& [trigger, callback] : kEventCallbacks) this->*callback = nullptr;
}

// The two groups do not overlap, so an event is passed on by one route at most.
void PassBeneath(PointerAction action, const PointerData& data, bool isOnce) {
    if (IsPress(action)) EventUtil::PenetrateExecuteClick(data, action, isOnce);
    if (DragListener::Hears(action) || action == Scroll)
        EventUtil::PenetrateExecuteDrag(data, action, isOnce);
}

// Narrower than `ClickListener::Hears`: `PassBeneath` would drop Enter and Exit anyway.
bool ClickPenetrater::Handles(PointerAction action) const {
    return IsPress(action);
}

}  // namespace Astrolith
