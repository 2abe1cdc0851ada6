/*
 * Gathers posted events and releases them to the game one frame at a time. BeginFrame passes the
 * queue through the two interceptors; what gets through forms the frame's list and updates the
 * held flag and the position. The queries on presses and keys read that list, so their answers
 * stand until the next BeginFrame.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <utility>

#include "platform/base/frame.h"

namespace platform {
namespace {

// Both kind and key must match; pointer presses are looked up with the default None.
bool HasEvent(const std::vector<InputEvent>& events, InputEvent::Kind kind, Key key = Key::None) {
    return std::any_of(events.begin(), events.end(),
                       [=](const InputEvent& event) { return event.kind == kind && event.key == key; });
}

}  // namespace

void Input::Post(InputEvent event) {
    if (event.HasPosition()) lastPosted_ = event.position;
    queued_.push_back(std::move(event));
}

bool Input::PointerWentDown() const {
    return HasEvent(events_, InputEvent::Kind::PointerDown);
}

bool Input::KeyWentDown(Key key) const {
    return HasEvent(events_, InputEvent::Kind::KeyDown, key);
}

void Input::BeginFrame() {
    using Kind = InputEvent::Kind;
    events_.clear();
    // The queue is emptied before the loop, so an event posted by an interceptor waits for the
    // next frame instead of disturbing the iteration.
    for (InputEvent& event : std::exchange(queued_, {})) {
        bool intercepted = false;
        Guarded("Input::interceptor", [&] { intercepted = interceptor(event) || overlayInterceptor(event); });
        // A press and its release reach the game together or not at all, whatever came on top in between.
        if (event.kind == Kind::PointerUp ? !held_ : intercepted) continue;
        // A new press ends the previous claim, so a stroke stays claimed even after its release.
        if (event.kind == Kind::PointerDown) {
            held_ = true;
            strokeClaimed_ = false;
        }
        if (event.kind == Kind::PointerUp) held_ = false;
        if (event.HasPosition()) position_ = event.position;
        events_.push_back(std::move(event));
    }
}

}  // namespace platform
