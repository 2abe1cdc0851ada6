#pragma once

#include "framework/prelude.h"
#include "platform/engine/world_pointer.h"

// Pointer events of world objects as plain callbacks, in three families: clicks, drags and all events. A
// listener fires the callbacks, a connector feeds another object's listener, and a penetrater passes events
// on to the objects beneath. Nothing arrives unless the camera carries a raycaster (see EventUtil).

namespace Astrolith {

using VoidDataDelegate = Action<const PointerData&>;
using VoidSceneObjectDelegate = Action<const Ref<SceneObject>&>;
/// For the events of the selected object, which have no position of their own.
using VoidBaseDataDelegate = Action<const PointerData&>;

/// Base of the components below, of which an object carries at most one each.
template <class Self>
class PointerComponent : public Component, public PointerHandler {
public:
    /// The object's own, added when it has none.
    static Ref<Self> Get(const Ref<SceneObject>& object) { return object->GetOrAddComponent<Self>(); }
    static Ref<Self> Get(const Ref<Component>& component) { return Get(component->Owner()); }
};

template <class Self>
class PointerListener : public PointerComponent<Self> {
public:
    /// `Get`, on an object that is first given a hit box when it has none.
    static Ref<Self> GetForm2D(const Ref<SceneObject>& object) { return GetWith<HitBox2D>(object); }
    static Ref<Self> GetForm3D(const Ref<SceneObject>& object) { return GetWith<HitBox3D>(object); }
    static Ref<Self> GetForm2D(const Ref<Component>& component) { return GetForm2D(component->Owner()); }
    static Ref<Self> GetForm3D(const Ref<Component>& component) { return GetForm3D(component->Owner()); }

    virtual void ClearAllEvent() = 0;
    bool Handles(PointerAction action) const override { return Self::Hears(action); }

protected:
    void OnDestroyed() override { ClearAllEvent(); }

private:
    template <class Box>
    static Ref<Self> GetWith(const Ref<SceneObject>& object) {
        object->GetOrAddComponent<Box>();
        return Self::Get(object);
    }
};

class ClickListener : public PointerListener<ClickListener> {
public:
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    /// Also for the second click of a double one, but not after a long press that `onLongPress` took.
    VoidDataDelegate onClick;
    VoidDataDelegate onDblClick;
    VoidSceneObjectDelegate onLongPress;
    VoidDataDelegate onLongPressUp;
    /// Seconds of game time.
    float longPressDuration = 1;

    static bool Hears(PointerAction action);
    void OnPointer(PointerAction action, const PointerData& data) override;
    void ClearAllEvent() override;

protected:
    void OnFrame() override;

private:
    bool isPointerDown = false;
    bool isLongPressTriggered = false;
    double pointerDownTime = 0;
};

class DragListener : public PointerListener<DragListener> {
public:
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;

    static bool Hears(PointerAction action);
    void OnPointer(PointerAction action, const PointerData& data) override;
    void ClearAllEvent() override;
};

class EventListener : public PointerListener<EventListener> {
public:
    VoidDataDelegate onClickDown;
    VoidDataDelegate onClickUp;
    VoidDataDelegate onClick;
    VoidDataDelegate onBeginDrag;
    VoidDataDelegate onDrag;
    VoidDataDelegate onEndDrag;
    VoidDataDelegate onPointerEnter;
    VoidDataDelegate onPointerExit;
    VoidDataDelegate onScroll;
    VoidBaseDataDelegate onSubmit;
    VoidBaseDataDelegate onSelect;
    VoidBaseDataDelegate onDeselect;
    VoidBaseDataDelegate onUpdateSelect;

    static bool Hears(PointerAction) { return true; }
    void OnPointer(PointerAction action, const PointerData& data) override;
    void ClearAllEvent() override;
};

/// Hands its object's events to a listener elsewhere, so that several hit boxes can feed one listener.
template <class Listener>
class PointerConnector : public PointerComponent<PointerConnector<Listener>> {
public:
    Weak<Listener> listener;

    bool Handles(PointerAction action) const override { return Listener::Hears(action); }
    void OnPointer(PointerAction action, const PointerData& data) override {
        if (listener) listener->OnPointer(action, data);
    }
};

using ClickConnector = PointerConnector<ClickListener>;
using DragConnector = PointerConnector<DragListener>;
using EventConnector = PointerConnector<EventListener>;

/// Passes presses, clicks, drags and scrolling on to what lies beneath the pointer; ignores other actions.
void PassBeneath(PointerAction action, const PointerData& data, bool isOnce);

template <class Self>
class Penetrater : public PointerComponent<Self> {
public:
    /// Whether only the nearest object beneath gets the event.
    bool isPenetrateOnce = true;

    static Ref<Self> Add(const Ref<SceneObject>& object) { return Self::Get(object); }
    static Ref<Self> Add(const Ref<Component>& component) { return Self::Get(component); }
    static void Remove(const Ref<SceneObject>& object) {
        if (const Ref<Self> penetrater = object->GetComponent<Self>()) penetrater->Destroy();
    }
    static void Remove(const Ref<Component>& component) { Remove(component->Owner()); }

    void OnPointer(PointerAction action, const PointerData& data) override {
        PassBeneath(action, data, isPenetrateOnce);
    }
};

class ClickPenetrater : public Penetrater<ClickPenetrater> {
public:
    bool Handles(PointerAction action) const override;
};

class DragPenetrater : public Penetrater<DragPenetrater> {
public:
    bool Handles(PointerAction action) const override { return DragListener::Hears(action); }
};

class EventPenetrater : public Penetrater<EventPenetrater> {
public:
    bool Handles(PointerAction action) const override { return EventListener::Hears(action); }
};

}  // namespace Astrolith
