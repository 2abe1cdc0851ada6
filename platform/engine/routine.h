#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/base/ref.h"

namespace platform {

struct RoutineState;

/// Work spread over frames, written as a coroutine:
///
///     Routine Blink(float seconds) { Show(); co_await Wait::Seconds(seconds); Hide(); }
///     StartRoutine(Blink(0.5f));
///
/// It may await a `Wait`, a `PolledWait`, another `Routine` (which then runs inside it) or the handle of a
/// running one. Take parameters by value, and write it as a function, not as a capturing lambda: it outlives
/// the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    /// Rethrows what ended the routine.
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A pause of a routine. It has no state of its own, so one value serves any number of routines.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, Seconds, RealSeconds };

    static constexpr Wait NextFrame() { return {Kind::NextFrame}; }
    /// After this frame's drawing; a routine that is already there waits for the next frame's.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static constexpr Wait FixedStep() { return {Kind::FixedStep}; }
    /// Game time, and at least until the next frame.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

/// Base of the waits that are asked once a frame, from the next frame on, whether they are over.
class PolledWait {
public:
    virtual ~PolledWait() = default;
    virtual bool KeepWaiting() const = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
};

/// Refers to a started routine; dropping the handle does not stop it.
class RoutineHandle final : public PolledWait {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool KeepWaiting() const override { return IsRunning(); }
    bool await_ready() const { return !IsRunning(); }

private:
    std::weak_ptr<RoutineState> state_;
};

/// The scheduler of routines.
class Routines {
public:
    /// Runs the first step now. The routine ends with its owner; an exception ends it and is logged.
    static RoutineHandle Start(Weak<Object> owner, Routine routine);
    static void StopAll(const Object* owner);

private:
    friend class Engine;
    enum class Phase { FixedStep, Frame, EndOfFrame };
    static void Resume(Phase phase);
};

}  // namespace platform
