#pragma once

#include <any>
#include <vector>

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/singleton.h"

namespace Astrolith {

/// A dispatcher that is an ordinary object, for a feature that wants its own.
template <class Msg>
class Dispatcher : public Object, public ListenerTable<Msg, Arg> {
public:
    /// A listener's exception ends the dispatch and reaches the sender.
    void Dispatch(const Msg& msgId, const Arg& param = {}) { this->CallListeners(msgId, param); }
    void Clear() { this->ClearListeners(); }
    void Dispose() { Clear(); }
};

/// Base of a process-wide dispatcher whose messages have typed arguments, passed by value. A listener that
/// throws, or that takes other types than were sent, is logged, and the others still run.
///
///     Scores::Instance()->AddListener(kScored, Action<int, std::string>(this, &Board::OnScored));
///     Scores::Instance()->Dispatch(kScored, 10, name);
template <class T>
class BaseGenericDispatcher : public Singleton<T> {
public:
    template <class... Args>
    void AddListener(int msgId, Action<Args...> callback) {
        listeners[msgId].emplace_back(std::move(callback));
    }

    /// Takes off the last equal one.
    template <class... Args>
    void RemoveListener(int msgId, const Action<Args...>& callback) {
        std::vector<std::any>* chain = listeners.Find(msgId);
        if (!chain) return;
        for (auto entry = chain->end(); entry != chain->begin();) {
            const auto* listener = std::any_cast<Action<Args...>>(&*--entry);
            if (!listener || *listener != callback) continue;
            chain->erase(entry);
            break;
        }
        if (chain->empty()) listeners.Remove(msgId);
    }

    template <class... Args>
    void Dispatch(int msgId, Args... args) {
        for (const std::any& listener : GetMethods(msgId)) {
            try {
                std::any_cast<const Action<Args...>&>(listener)(args...);
            } catch (const std::exception& error) {
                LogUtil::LogError(error.what());
            }
        }
    }

    void Dispose() override {
        Singleton<T>::Dispose();
        listeners.Clear();
    }

private:
    /// A copy, since a listener may change the chain.
    std::vector<std::any> GetMethods(int msgId) const { return listeners.GetOr(msgId); }

    OrderedMap<int, std::vector<std::any>> listeners;
};

}  // namespace Astrolith
