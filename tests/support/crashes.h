#pragma once

#include <sys/resource.h>

/// What the tests of crash reports crash with, in the children that they fork. Their backtraces name this
/// namespace.
namespace platform::crash_test {

/// Recurses until the stack runs out. Each frame is read after its call, so that no compiler makes a loop of
/// it.
[[gnu::noinline]] inline int OverflowTheStack(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return depth < 0 ? 0 : OverflowTheStack(depth + 1) + frame[0];
}

inline void OverflowTheStack() {
    OverflowTheStack(0);
}

/// A child that is meant to crash leaves no core file behind.
inline void LeaveNoCoreFile() {
    const rlimit none{};
    setrlimit(RLIMIT_CORE, &none);
}

}  // namespace platform::crash_test
