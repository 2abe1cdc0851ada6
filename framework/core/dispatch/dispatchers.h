#pragma once

#include <cstdint>

#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/listener_table.h"
#include "framework/core/managers/singleton.h"

namespace Astrolith {

/// A process-wide dispatcher that calls its listeners at once, on the main thread.
///
///     CtrlDispatcher::Instance()->AddListener(CtrlMsg::Game_Start, {this, &Lobby::OnStart});
///     CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Game_Start);
template <class T, class Msg, class Param>
class BaseDispatcher : public Singleton<T>, public ListenerTable<Msg, Param> {
public:
    /// A listener's exception ends the dispatch and reaches the sender.
    void Dispatch(const Msg& msgId, const Param& param = {}) { this->CallListeners(msgId, param); }

    /// Drops every listener. The dispatcher stays, so handles to it outlast a restart.
    void Clear() { this->ClearListeners(); }

    void Dispose() override {
        Singleton<T>::Dispose();
        Clear();
    }
};

/// Application, system, loading-screen, connection, view and key events.
class AppDispatcher : public BaseDispatcher<AppDispatcher, AppMsg, Arg> {};
/// Events between controllers.
class CtrlDispatcher : public BaseDispatcher<CtrlDispatcher, std::uint32_t, Arg> {};
/// Requests to view controllers: open, close, refresh.
class UICtrlDispatcher : public BaseDispatcher<UICtrlDispatcher, std::uint32_t, Arg> {};
/// Changes of models.
class ModelDispatcher : public BaseDispatcher<ModelDispatcher, std::uint32_t, Arg> {};
/// Events of a running game.
class GamePlayDispatcher : public BaseDispatcher<GamePlayDispatcher, std::uint32_t, Arg> {};

}  // namespace Astrolith
