#pragma once

#include "platform/base/ref.h"

namespace platform {

namespace detail {
void AtTearDown(void (*drop)());
}

/// The one T of the process: built on first use, dropped by TearDownProcess. Main thread only.
template <class T>
T& ProcessState() {
    static T* state = nullptr;
    if (!state) {
        state = new T();
        detail::AtTearDown([] { delete std::exchange(state, nullptr); });
    }
    return *state;
}

/// Base of a struct of process-wide fields: `struct Flags : ProcessWide<Flags>`, then `Flags::Get().x`.
template <class T>
struct ProcessWide {
    static T& Get() { return ProcessState<T>(); }
};

/// Owns the callbacks of code that has no object of its own. Whatever they capture must be a value or a
/// handle.
const Ref<Object>& ProcessOwner();

/// Drops all process-wide state, newest first, so that the client can start afresh in the same process.
void TearDownProcess();

}  // namespace platform
