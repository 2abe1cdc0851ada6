/*
 * Collects actions under a mutex and runs them in OnFrame, at once or after a delay. Current finds
 * the one registered queue or creates it, and OnAttached does the registering.
 */
#include "app/games/scratch/main_thread_queue.h"

#include "platform/base/frame.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace ProjectApp {
namespace {

constexpr const char* kName = "MainThreadQueue";

// The weak reference does not keep the queue alive; once it is gone, Current makes another.
struct CurrentQueue : ProcessWide<CurrentQueue> {
    Weak<MainThreadQueue> queue;
};

}  // namespace

Ref<MainThreadQueue> MainThreadQueue::Current() {
    if (Ref<MainThreadQueue> queue = CurrentQueue::Get().queue.Lock()) return queue;
    return SceneObject::Create(kName)->AddComponent<MainThreadQueue>();
}

void MainThreadQueue::QueueOnMainThread(Action<> action, float delay) {
    const Ref<MainThreadQueue> queue = Current();
    const std::scoped_lock lock(queue->mutex_);
    if (delay > 0) {
        // Counts from the clock reading of the last poll, guarded by the same mutex: at 10 with a
        // delay of 2, the action is due at 12.
        queue->_delayed.push_back({queue->now_ + delay, std::move(action)});
    } else {
        queue->_actions.push_back(std::move(action));
    }
}

void MainThreadQueue::OnAttached() {
    CurrentQueue::Get().queue = this;
    ReadClock();
    Engine::Get().onPoll.Add(this, &MainThreadQueue::ReadClock);
}

void MainThreadQueue::OnFrame() {
    std::vector<Action<>> batch;
    {
        const std::scoped_lock lock(mutex_);
        // Taken out under the lock but run after it is released, so an action may queue another
        // without blocking itself. The new one waits for the next frame.
        batch.swap(_actions);
        const auto isDue = [this](const DelayedQueueItem& item) {
            return item.time <= now_ + Time::kTolerance;
        };
        // Due actions follow the immediate ones, in the order they were queued and not by their
        // times.
        for (const DelayedQueueItem& item : _delayed) {
            if (isDue(item)) batch.push_back(item.action);
        }
        // Uses the same test under the same lock, so now_ cannot move in between and exactly the
        // copied items go.
        std::erase_if(_delayed, isDue);
    }
    for (const Action<>& action : batch) Guarded(kName, action);
}

void MainThreadQueue::ReadClock() {
    const std::scoped_lock lock(mutex_);
    now_ = Time::Now();
}

}  // namespace ProjectApp
