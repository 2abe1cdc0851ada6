/*
 * Runs coroutines in steps spread over frames. Starting one wraps it in a shared state, lists that
 * state process-wide and runs the first step; later passes over the list resume the routines whose
 * wait is over. An awaited wait stores the suspended frame in the state, which is where the next
 * step picks up. A nested routine shares its caller's state and hands control and exceptions back
 * to it. Stopping only sets a flag, and the list is pruned at the end of a pass.
 */
#include "platform/engine/routine.h"

#include <vector>

#include "platform/base/frame.h"
#include "platform/base/process.h"
#include "platform/engine/time.h"

namespace platform {

/// One started routine, with the routines that run inside it.
struct RoutineState {
    // `innermost` is read from `root`, so `root` has to stay declared before it. The frame keeps a
    // raw pointer to this state, which therefore must not move in memory.
    RoutineState(Weak<Object> owner, Routine routine)
        : owner(std::move(owner)), root(std::move(routine)), innermost(root.frame_) {
        innermost.promise().state = this;
    }

    // The null default of `newPolled` also clears the pointer left by an earlier polled wait.
    // `Wait::Seconds(0.5f)` awaited at game time 2 gives a deadline of 2.5.
    void Suspend(Routine::Frame frame, Wait newWait, const PolledWait* newPolled = nullptr) {
        innermost = frame;
        wait = newWait;
        polled = newPolled;
        sinceFrame = Time::FrameCount();
        deadline = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
    }

    bool IsDueThisFrame() const {
        // A wait begun in this frame is not due in it, so even `Seconds(0)` lasts until the next
        // frame.
        if (sinceFrame == Time::FrameCount()) return false;
        if (polled) return !polled->KeepWaiting();
        switch (wait.kind) {
            case Wait::Kind::NextFrame:
                return true;
            case Wait::Kind::Seconds:
                return Time::Now() + Time::kTolerance >= deadline;
            case Wait::Kind::RealSeconds:
                return Time::RealNow() + Time::kTolerance >= deadline;
            // Fixed-step and end-of-frame waits are matched by kind in `Routines::Resume` instead.
            default:
                return false;
        }
    }

    /// Runs the next step when `isDue` says so. An exception from either ends the routine.
    template <class IsDue>
    void StepIf(IsDue isDue) {
        const Ref<Object> heldOwner = owner.Lock();
        if (!heldOwner) ended = true;
        if (ended) return;
        const bool succeeded = Guarded("Routine", [&] {
            if (isDue()) innermost.resume();
            // `resume` does not throw what the outermost coroutine failed with, because its
            // promise stores it; rethrowing it here lets `Guarded` see it.
            root.await_resume();
        });
        if (!succeeded || root.frame_.done()) ended = true;
    }

    Weak<Object> owner;
    Routine root;
    Routine::Frame innermost;
    Wait wait;
    /// Lives in the suspended frame.
    const PolledWait* polled = nullptr;
    std::int64_t sinceFrame = 0;
    double deadline = 0;
    bool ended = false;
};

namespace {

struct RunningRoutines : ProcessWide<RunningRoutines> {
    std::vector<std::shared_ptr<RoutineState>> states;
};

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    // The outermost routine has no caller, so control then falls back to `StepIf`.
    if (const Frame caller = frame.promise().caller) return caller;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The frame held before passes to `other`, whose destructor destroys it.
    std::swap(frame_, other.frame_);
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    frame_.promise().state = caller.promise().state;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().state->Suspend(frame, *this);
}

void PolledWait::await_suspend(Routine::Frame frame) const {
    // `NextFrame` as the kind keeps the fixed-step and end-of-frame passes from resuming it.
    frame.promise().state->Suspend(frame, Wait::NextFrame(), this);
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->ended && state->owner.Lock();
}

void RoutineHandle::Stop() const {
    if (const auto state = state_.lock()) state->ended = true;
}

RoutineHandle Routines::Start(Weak<Object> owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(std::move(owner), std::move(routine));
    // Listed before the first step, so that a `StopAll` made inside that step finds it.
    RunningRoutines::Get().states.push_back(state);
    state->StepIf([] { return true; });
    return RoutineHandle(state);
}

void Routines::StopAll(const Object* owner) {
    for (const auto& state : RunningRoutines::Get().states) {
        if (state->owner.Lock().Get() == owner) state->ended = true;
    }
}

void Routines::Resume(Phase phase) {
    auto& states = RunningRoutines::Get().states;
    // The copy leaves out what starts during this pass, and keeps ended frames alive until the list is
    // consistent.
    const auto pass = states;
    for (const auto& state : pass) {
        state->StepIf([&] {
            if (phase == Phase::Frame) return state->IsDueThisFrame();
            return state->wait.kind ==
                   (phase == Phase::FixedStep ? Wait::Kind::FixedStep : Wait::Kind::EndOfFrame);
        });
    }
    std::erase_if(states, [](const auto& state) { return state->ended; });
}

}  // namespace platform
