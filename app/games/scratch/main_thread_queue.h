#pragma once

#include <mutex>
#include <vector>

#include "app/prelude.h"
#include "platform/engine/scene_object.h"

namespace ProjectApp {

/// Runs actions on the main thread, once a frame. Its first use must be on that thread; from then on any
/// thread may queue.
class MainThreadQueue : public Component {
public:
    /// Made on first use, on an object of its own.
    static Ref<MainThreadQueue> Current();
    /// Runs the action at the queue's next update, or at the first one after `delay` seconds of game time.
    static void QueueOnMainThread(Action<> action, float delay = 0);

private:
    struct DelayedQueueItem {
        double time;
        Action<> action;
    };

    void OnAttached() override;
    void OnFrame() override;
    void ReadClock();

    /// Guards the three members below.
    std::mutex mutex_;
    std::vector<Action<>> _actions;
    std::vector<DelayedQueueItem> _delayed;
    /// This frame's game time: only the main thread may ask the engine for it.
    double now_ = 0;
};

}  // namespace ProjectApp
