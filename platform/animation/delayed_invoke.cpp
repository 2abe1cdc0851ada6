/*
 * Keeps a list of actions with the game time at which each is due, and runs the due ones on the
 * engine's frame event.
 */
#include "platform/animation/delayed_invoke.h"

#include <algorithm>

#include "platform/base/frame.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace platform {

DelayedInvoke::DelayedInvoke() {
    Engine::Get().onFrame.Add([] { Get().RunDue(); });
}

void DelayedInvoke::Init(bool keepPending) {
    if (!keepPending) calls_.clear();
}

void DelayedInvoke::Schedule(float seconds, Action<> action) {
    // The frame is kept so that even a delay of 0 waits for another frame, which also keeps RunDue
    // from looping forever on an action that schedules itself.
    calls_.push_back({Time::Now() + seconds, Time::FrameCount(), std::move(action)});
}

void DelayedInvoke::Cancel(const Action<>& action) {
    std::erase_if(calls_, [&](const Call& call) { return call.action == action; });
}

void DelayedInvoke::RunDue() {
    const auto isDue = [](const Call& call) {
        return call.frame != Time::FrameCount() && call.gameTime <= Time::Now() + Time::kTolerance;
    };
    // Each call may schedule and cancel others, so the search starts anew.
    for (auto call = calls_.begin();
         (call = std::find_if(calls_.begin(), calls_.end(), isDue)) != calls_.end();) {
        // Taken out before it runs, because the action may change the list and make the iterator
        // invalid.
        const Action<> action = std::move(call->action);
        calls_.erase(call);
        Guarded("DelayedInvoke", [&] { action(); });
    }
}

}  // namespace platform
