#pragma once

#include <signal.h>

#include <future>
#include <thread>
#include <type_traits>
#include <utility>

namespace platform {

/// An alternate signal stack for the calling thread while it lives, so that a crash handler still runs when
/// the thread's own stack has overflowed. The previous one comes back at its end.
class SignalStack {
public:
    SignalStack();
    ~SignalStack();
    SignalStack(const SignalStack&) = delete;
    SignalStack& operator=(const SignalStack&) = delete;

    /// Enough for the crash handler and the unwinder, with the sanitizers' larger frames.
    static constexpr std::size_t kBytes = 256 * 1024;

private:
    void* memory_ = nullptr;
    stack_t previous_{};
    bool isInstalled_ = false;
};

/// Every thread that the program starts begins here, so that each has its own signal stack.
template <class Function>
std::jthread StartThread(Function function) {
    return std::jthread([function = std::move(function)]() mutable {
        const SignalStack stack;
        function();
    });
}

/// Runs `function` on a thread of its own, like std::async; the future waits for it when it goes.
template <class Function>
auto RunAside(Function function) -> std::future<std::invoke_result_t<Function&>> {
    return std::async(std::launch::async, [function = std::move(function)]() mutable {
        const SignalStack stack;
        return function();
    });
}

}  // namespace platform
