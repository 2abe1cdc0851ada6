#pragma once

#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace Astrolith {

/// Lets an Object listen on any dispatcher and take all of its listeners off again in one step.
///
///     Listen(ctrlDispatcher, CtrlMsg::Game_Start, &LobbyCtrl::OnStart);
///     Listen(uiCtrlDispatcher, UICtrlMsg::Lobby_Refresh, [this] { Refresh(); });
///
/// The target takes the dispatcher's argument or nothing.
class Subscriber {
public:
    virtual ~Subscriber() = default;

protected:
    template <class Dispatcher, class Target>
    void Listen(const Ref<Dispatcher>& dispatcher, const typename Dispatcher::MsgId& msgId, Target target) {
        Subscribe(dispatcher, msgId, Bind<Dispatcher>(std::move(target)), false);
    }

    /// Hears the message ahead of the ordinary listeners.
    template <class Dispatcher, class Target>
    void ListenWithPriority(const Ref<Dispatcher>& dispatcher, const typename Dispatcher::MsgId& msgId,
                            Target target) {
        Subscribe(dispatcher, msgId, Bind<Dispatcher>(std::move(target)), true);
    }

    /// Removes whatever the two above have added.
    void StopListening() {
        for (const Action<>& remove : std::exchange(removals_, {})) remove();
    }

private:
    template <class Dispatcher, class Lambda>
    typename Dispatcher::OnEvent Bind(Lambda lambda) {
        return {dynamic_cast<Object*>(this), std::move(lambda)};
    }

    template <class Dispatcher, class Signature, class Class>
    typename Dispatcher::OnEvent Bind(Signature Class::*method) {
        return {static_cast<Class*>(this), method};
    }

    template <class Dispatcher>
    void Subscribe(const Ref<Dispatcher>& dispatcher, const typename Dispatcher::MsgId& msgId,
                   const typename Dispatcher::OnEvent& listener, bool hasPriority) {
        hasPriority ? dispatcher->AddPriorityListener(msgId, listener)
                    : dispatcher->AddListener(msgId, listener);
        removals_.emplace_back(dispatcher, [table = dispatcher.Get(), msgId, listener, hasPriority] {
            hasPriority ? table->RemovePriorityListener(msgId, listener)
                        : table->RemoveListener(msgId, listener);
        });
    }

    /// Each is owned by its dispatcher, and so does nothing once that is gone.
    std::vector<Action<>> removals_;
};

}  // namespace Astrolith
