#pragma once

#include <memory>
#include <string_view>

#include "platform/base/delegate.h"

namespace platform {

/// Writes the exception being handled to the log stream. Call it only inside a catch block.
void LogCurrentException(std::string_view where);

/// The catch boundary: runs `body`, logs what it throws, and tells whether it ran to its end.
template <class Body>
bool Guarded(std::string_view where, Body&& body) {
    try {
        body();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

/// Keeps an object's memory until the frame ends, so that code further up the stack can go on using it.
void KeepUntilEndOfFrame(std::shared_ptr<const void> object);

template <class T>
void KeepUntilEndOfFrame(const Ref<T>& object) {
    KeepUntilEndOfFrame(object.Shared());
}

/// Runs `action` when the frame ends, before the kept objects are let go.
void AtEndOfFrame(Action<> action);

/// The frame loop's last step. What is deferred while it runs is handled too.
void RunEndOfFrame();

}  // namespace platform
