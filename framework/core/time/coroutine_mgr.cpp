/*
 * Lets code wait for frames or for a worker thread by means of routines. A threaded task starts
 * its thread on construction, and the waiting routine polls KeepWaiting until the worker clears
 * its atomic flag. The worker is joined when the task is destroyed.
 */
#include "framework/core/time/coroutine_mgr.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/base/thread.h"

namespace Astrolith {
namespace {

// Takes the action by value, so that the suspended routine owns it after WaitForFrames has
// returned.
Routine CallAfterFrames(int frames, Action<> action) {
    for (int waited = 0; waited < frames; ++waited) co_await YieldConst::WaitForNextFrame;
    action();
}

}  // namespace

void CoroutineMgr::WaitForFrames(int frames, Action<> action) {
    StartRoutine(CallAfterFrames(frames, std::move(action)));
}

void CoroutineMgr::OnDestroyed() {
    BaseMonoMgr::OnDestroyed();
    StopAllRoutine();
}

// The thread captures this object's address, so it is held by pointer and never moved.
struct WaitForThreadedTask::Worker {
    Worker(Action<> work, ThreadPriority priority)
        : action(std::move(work)),
          owner(action.GetOwner()),
          thread(StartThread([this, priority] { Run(priority); })) {}

    void Run(ThreadPriority priority) {
        // On Linux a thread id given here changes the niceness of that thread alone.
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), static_cast<int>(priority));
        hasFailed = !Guarded("Worker thread", action);
        // Cleared last, so that whoever sees the wait end also reads the final hasFailed.
        isRunning = false;
    }

    const Action<> action;
    /// Held here so that the owner is never freed on the worker thread.
    const Ref<Object> owner;
    std::atomic<bool> isRunning = true;
    std::atomic<bool> hasFailed = false;
    /// Last, so that it starts after the fields above and is joined before they go.
    std::jthread thread;
};

WaitForThreadedTask::WaitForThreadedTask(Action<> action, ThreadPriority priority)
    : worker_(std::make_unique<Worker>(std::move(action), priority)) {}

// Defined here because the unique_ptr needs the complete Worker to delete it.
WaitForThreadedTask::~WaitForThreadedTask() = default;

bool WaitForThreadedTask::KeepWaiting() const {
    return worker_->isRunning;
}

bool WaitForThreadedTask::HasFailed() const {
    return worker_->hasFailed;
}

}  // namespace Astrolith
