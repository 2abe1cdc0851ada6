#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/listener_table.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/core/managers/singleton_mono.h"

namespace Astrolith {

/// Messages on their way from any thread to the one that created the queue.
class MainThreadQueue {
public:
    struct MainThreadMsgClass {
        std::uint32_t currMsgId;
        Arg currParam;
    };

    MainThreadQueue();
    ~MainThreadQueue();

    bool IsOnMainThread() const;
    void Push(MainThreadMsgClass message);
    /// The oldest message. An empty queue answers without taking the lock.
    std::optional<MainThreadMsgClass> Pop();
    void Clear();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A dispatcher for events from outside the frame loop: it queues them and delivers them in its next frame.
/// Only Dispatch may be called from another thread.
template <class T, class Msg>
class BaseMainThreadDispatcher : public SingletonMono<T>, public ListenerTable<Msg, Arg> {
public:
    std::string ParentRootName() const override { return AppObjConst::DispatcherGoName; }

    /// Drops the message when nobody listens to it now. Another thread cannot look at the listeners, so
    /// its messages are always queued.
    void Dispatch(Msg msgId, const Arg& param = {}) {
        if (m_msgQueue.IsOnMainThread() && !this->HasListeners(msgId)) return;
        m_msgQueue.Push({static_cast<std::uint32_t>(msgId), param});
    }

    /// Delivers one message now.
    void AutoDispatch(Msg msgId, const Arg& param = {}) { this->CallListeners(msgId, param); }

    /// Drops the waiting messages and every listener.
    void Clear() {
        m_msgQueue.Clear();
        this->ClearListeners();
    }

protected:
    /// What listeners raise is delivered in the same pass. After an exception the rest waits a frame.
    void OnFrame() override {
        while (const auto message = m_msgQueue.Pop()) {
            AutoDispatch(static_cast<Msg>(message->currMsgId), message->currParam);
        }
    }

    void OnDestroyed() override {
        SingletonMono<T>::OnDestroyed();
        this->ClearListeners();
    }

private:
    MainThreadQueue m_msgQueue;
};

/// The application has gained focus or resumed.
class MainThreadDispatcher : public BaseMainThreadDispatcher<MainThreadDispatcher, MainThreadMsg> {};
/// The host's callbacks (ChannelRawMsg), and ids of the app's own.
class ChannelDispatcher : public BaseMainThreadDispatcher<ChannelDispatcher, std::uint32_t> {};

}  // namespace Astrolith
