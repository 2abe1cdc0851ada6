#include "platform/base/thread.h"

#include <signal.h>
#include <sys/mman.h>

namespace platform {

SignalStack::SignalStack() {
    // Mapped rather than allocated: pages that a crash never touches cost nothing.
    memory_ =
        mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory_ == MAP_FAILED) {
        memory_ = nullptr;
        return;
    }
    const stack_t stack = {.ss_sp = memory_, .ss_flags = 0, .ss_size = kBytes};
    isInstalled_ = sigaltstack(&stack, &previous_) == 0;
}

SignalStack::~SignalStack() {
    // The sanitizers free their own stack when the thread ends, so it must be theirs again by then.
    if (isInstalled_) sigaltstack(&previous_, nullptr);
    if (memory_) munmap(memory_, kBytes);
}

}  // namespace platform
