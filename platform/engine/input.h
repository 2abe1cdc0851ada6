#pragma once

#include <string>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/process.h"
#include "platform/engine/geometry.h"

namespace platform {

/// `Back` and `Home` are the phone's keys; the others edit text. Pasting arrives as text.
enum class Key { None, Back, Home, Enter, Backspace, Delete, Left, Right, LineStart, LineEnd };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };

    Kind kind = Kind::PointerMove;
    /// Screen pixels from the top left, for the pointer and the wheel.
    Vec2 position;
    /// Notches; positive when the wheel turns away from the user.
    float wheel = 0;
    Key key = Key::None;
    /// UTF-8.
    std::string text;

    bool HasPosition() const { return kind != Kind::KeyDown && kind != Kind::Text; }
};

/// The one finger, the wheel and the keys, as the current frame sees them.
class Input : public ProcessWide<Input> {
public:
    /// Queues an event for the next frame.
    void Post(InputEvent event);
    /// Where the pointer will be once the queued events are through.
    Vec2 LastPostedPosition() const { return lastPosted_; }
    /// Sees each event first and answers true to keep it from the game, as a native view on top of it would.
    Delegate<bool(const InputEvent&)> interceptor;
    /// The same for the developers' overlays, which lie below the native views.
    Delegate<bool(const InputEvent&)> overlayInterceptor;

    /// This frame's events, oldest first.
    const std::vector<InputEvent>& Events() const { return events_; }

    bool IsPointerHeld() const { return held_; }
    bool PointerWentDown() const;
    /// Screen pixels from the top left.
    Vec2 PointerPosition() const { return position_; }
    bool KeyWentDown(Key key) const;

    /// Says that the finger is drawing or rubbing, so that nobody reads a gesture into it until the next
    /// press.
    void ClaimStroke() { strokeClaimed_ = true; }
    bool IsStrokeClaimed() const { return strokeClaimed_; }

private:
    friend class Engine;
    void BeginFrame();

    std::vector<InputEvent> queued_;
    std::vector<InputEvent> events_;
    Vec2 lastPosted_;
    Vec2 position_;
    bool held_ = false;
    bool strokeClaimed_ = false;
};

}  // namespace platform
