/*
 * Hands messages from any thread to the thread that constructed the queue, in the order they were
 * pushed. Pushing and clearing take the lock, while popping first reads an atomic flag that spares
 * an idle frame the lock. The flag changes only under that lock, together with the deque it
 * describes.
 */
#include "framework/core/dispatch/main_thread_dispatcher.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace Astrolith {

struct MainThreadQueue::State {
    // Fixed at construction, so whichever thread builds the queue counts as the main one from then
    // on.
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex m_lock;
    std::deque<MainThreadMsgClass> messages;
    std::atomic<bool> isEmpty = true;
};

MainThreadQueue::MainThreadQueue() : state_(std::make_unique<State>()) {}

MainThreadQueue::~MainThreadQueue() = default;

bool MainThreadQueue::IsOnMainThread() const {
    return std::this_thread::get_id() == state_->mainThread;
}

void MainThreadQueue::Push(MainThreadMsgClass message) {
    const std::lock_guard lock(state_->m_lock);
    state_->messages.push_back(std::move(message));
    state_->isEmpty = false;
}

std::optional<MainThreadQueue::MainThreadMsgClass> MainThreadQueue::Pop() {
    // Only the main thread takes messages out, so one that is there now is still there under the lock.
    if (state_->isEmpty) return std::nullopt;

    const std::lock_guard lock(state_->m_lock);
    MainThreadMsgClass oldest = std::move(state_->messages.front());
    state_->messages.pop_front();
    state_->isEmpty = state_->messages.empty();
    return oldest;
}

void MainThreadQueue::Clear() {
    const std::lock_guard lock(state_->m_lock);
    state_->messages.clear();
    state_->isEmpty = true;
}

}  // namespace Astrolith
