#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/singleton.h"
#include "platform/base/type_name.h"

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

/// Base of a process-wide dispatcher whose messages have typed arguments, passed by value; a text literal is
/// sent as a `std::string`. A listener that throws, or that takes other types than were sent, is logged, and
/// the others still run.
///
///     Scores::Instance()->AddListener(kScored, Action<int, std::string>(this, &Board::OnScored));
///     Scores::Instance()->Dispatch(kScored, 10, "Ann");
template <class T>
class BaseGenericDispatcher : public Singleton<T> {
public:
    template <class... Args>
    void AddListener(int msgId, Action<Args...> callback) {
        listeners[msgId].push_back({std::move(callback), TypeNames<Args...>()});
    }

    /// Takes off the last equal one.
    template <class... Args>
    void RemoveListener(int msgId, const Action<Args...>& callback) {
        std::vector<Listener>* chain = listeners.Find(msgId);
        if (!chain) return;
        for (auto entry = chain->end(); entry != chain->begin();) {
            const auto* listener = std::any_cast<Action<Args...>>(&(--entry)->callback);
            if (!listener || *listener != callback) continue;
            chain->erase(entry);
            break;
        }
        if (chain->empty()) listeners.Remove(msgId);
    }

    template <class... Args>
    void Dispatch(int msgId, Args... args) {
        for (const Listener& listener : GetMethods(msgId)) {
            if (const auto* exact = std::any_cast<Action<Args...>>(&listener.callback)) {
                Call(msgId, *exact, args...);
            } else if (const auto* converted = std::any_cast<Action<Sent<Args>...>>(&listener.callback)) {
                Call(msgId, *converted, Sent<Args>(args)...);
            } else {
                LogUtil::LogErrorFormat("[GenericDispatcher]A listener of {0} takes ({1}) but was sent ({2})",
                                        msgId, listener.types, TypeNames<Args...>());
            }
        }
    }

    void Dispose() override {
        Singleton<T>::Dispose();
        listeners.Clear();
    }

private:
    struct Listener {
        std::any callback;
        /// The argument types, for the log.
        std::string types;
    };

    /// What a listener that does not take an argument of type A as it stands receives for it.
    template <class A>
    using Sent =
        std::conditional_t<std::is_same_v<A, const char*> || std::is_same_v<A, char*>, std::string, A>;

    template <class... Args>
    static std::string TypeNames() {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + FullTypeName(typeid(Args))), ...);
        return names;
    }

    template <class... Params, class... Args>
    static void Call(int msgId, const Action<Params...>& callback, const Args&... args) {
        try {
            callback(args...);
        } catch (const std::exception& error) {
            LogUtil::LogError(error.what());
        } catch (...) {
            LogUtil::LogErrorFormat("[GenericDispatcher]A listener of {0} threw an unknown exception", msgId);
        }
    }

    /// A copy, since a listener may change the chain.
    std::vector<Listener> GetMethods(int msgId) const { return listeners.GetOr(msgId); }

    OrderedMap<int, std::vector<Listener>> listeners;
};

}  // namespace Astrolith
