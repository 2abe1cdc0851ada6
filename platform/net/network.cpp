/*
 * Drives the running network tasks from the engine's hooks. Begin adds a task to one process-wide
 * list; Poll then pumps the tasks, optionally waits for answers, counts down the time-outs and at
 * last removes the finished ones. Finish merely marks a task, so it stays in memory until the end
 * of a Poll.
 */
#include "platform/net/network.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/base/frame.h"
#include "platform/base/process.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace platform {

/// The running tasks, polled once a frame.
class Network : public ProcessWide<Network> {
public:
    Network() {
        Engine::Get().onPoll.Add({poller_, [this] { Poll(); }});
        Engine::Get().onQuit.Add(
            {poller_, [this] { ForEachTask([](NetworkTask& task) { task.OnQuit(); }); }});
        Engine::Get().onRest.Add({poller_, [this] { PumpAll(); }});
        Engine::Get().isAnswerDue = {poller_, [this] { return IsAnswerDue(); }};
    }

    void Add(Ref<NetworkTask> task) { tasks_.push_back(std::move(task)); }

    bool isPaced = false;

private:
    /// A stall of our own (a long load, a suspended process) is not held against the peer.
    static constexpr double kLongestCountedFrame = 0.25;

    void Poll() {
        if (tasks_.empty()) return;
        // A load of 3 s takes only 0.25 s off the time-outs.
        const double frameSeconds = std::min<double>(Time::RealDelta(), kLongestCountedFrame);
        // Before the countdown, so that an answer which has already arrived beats a time-out due
        // in the same frame.
        PumpAll();
        if (isPaced) WaitForAnswers(frameSeconds);
        ForEachTask([frameSeconds](NetworkTask& task) {
            if (!task.secondsLeft_ || (*task.secondsLeft_ -= frameSeconds) > 0) return;
            // Cleared first, so that a new wait begun in OnTimeout stays in force.
            task.StopWaiting();
            task.OnTimeout();
        });
        // Erasing during a walk would shift the indices and could destroy a task while its own
        // method is running.
        std::erase_if(tasks_, [](const Ref<NetworkTask>& task) { return task->isFinished_; });
    }

    void PumpAll() {
        ForEachTask([](NetworkTask& task) { task.Pump(); });
    }

    bool IsAnswerDue() const {
        // A wait without end counts as well; only a task with no wait at all is left out.
        return std::any_of(tasks_.begin(), tasks_.end(),
                           [](const Ref<NetworkTask>& task) { return task->secondsLeft_.has_value(); });
    }

    void WaitForAnswers(double seconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (IsAnswerDue() && Clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            PumpAll();
        }
    }

    /// Tasks that a callback starts meanwhile have their first turn in the next walk.
    template <class Step>
    void ForEachTask(Step step) {
        // An index, not an iterator, because a callback may add a task and so reallocate the
        // vector. The reference below is to the task itself, which does not move.
        for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
            NetworkTask& task = *tasks_[i];
            if (!task.isFinished_) Guarded("network", [&] { step(task); });
        }
    }

    Ref<Object> poller_ = Make<Object>();
    std::vector<Ref<NetworkTask>> tasks_;
};

void SetNetworkPacing(bool isPaced) {
    Network::Get().isPaced = isPaced;
}

void NetworkTask::Begin() {
    Network::Get().Add(RefOf(this));
}

void NetworkTask::Finish() {
    isFinished_ = true;
    StopWaiting();
}

}  // namespace platform
