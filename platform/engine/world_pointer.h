#pragma once

#include <vector>

#include "platform/engine/hit_finder.h"

/// Pointer events for scene objects. The widgets of the toolkit get theirs from the stage instead.
namespace platform {

struct InputEvent;

enum class PointerAction {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    /// The last four go to the selected object.
    Submit,
    Select,
    Deselect,
    UpdateSelected
};

struct PointerData {
    /// Screen pixels from the top left.
    Vec2 position;
    /// Since the event before.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel.
    float scroll = 0;
    /// 2 for the second of two quick presses on one object.
    int clickCount = 0;

    /// The nearest object under the pointer.
    Weak<SceneObject> hitObject;
    /// The object that was hit by the press, and the ones (itself or ancestors) that take the press and the
    /// drag.
    Weak<SceneObject> rawPressObject;
    Weak<SceneObject> pressObject;
    Weak<SceneObject> dragObject;
};

/// A component that also derives from this hears the pointer events of its object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// An action that no component of the hit object handles goes to the nearest ancestor with one that does.
    virtual bool Handles(PointerAction action) const = 0;
    virtual void OnPointer(PointerAction action, const PointerData& data) = 0;
};

/// Knows what lies under the pointer and which object is selected.
class WorldPointerRouter : public Component {
public:
    /// The oldest one that is running; empty when there is none.
    static Ref<WorldPointerRouter> Current();
    /// Calls the object's running handlers of that action, each inside its own catch boundary.
    static void Send(const Ref<SceneObject>& object, PointerAction action, const PointerData& data);

    /// What every running HitFinder finds at that screen position, the one in front first.
    std::vector<PointerHit> HitsAt(Vec2 position) const;

    Ref<SceneObject> Selected() const { return selected_.Lock(); }
    void Select(const Ref<SceneObject>& object);

private:
    Weak<SceneObject> selected_;
};

/// Beside a WorldPointerRouter: turns each frame's input into pointer events.
class PointerSource : public Component {
public:
    /// Screen pixels that a pressed pointer moves before it drags.
    float dragThreshold = 10;

protected:
    void OnFrame() override;

private:
    void Handle(WorldPointerRouter& router, const InputEvent& event);
    void MoveTo(const WorldPointerRouter& router, Vec2 position);
    void Press(WorldPointerRouter& router);
    void Drag();
    void Release();
    void Send(const Weak<SceneObject>& object, PointerAction action) const;

    PointerData data_;
    Weak<SceneObject> hovered_;
    Weak<SceneObject> lastPressed_;
    double lastPressTime_ = 0;
    bool isDragging_ = false;
    bool canClick_ = false;
};

}  // namespace platform
