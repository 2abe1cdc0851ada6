#pragma once

#include <cstdint>
#include <initializer_list>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

/// The listeners of a dispatcher: for each message a priority, a normal and a one-time chain, called in
/// that order. A listener that is added twice is called twice; removing takes off the last equal one.
template <class Msg, class Param>
class ListenerTable {
public:
    using MsgId = Msg;
    using OnEvent = Action<const Param&>;

    void AddPriorityListener(const Msg& msgId, OnEvent listener) { Add(m_msgPriorityDic, msgId, listener); }
    void AddListener(const Msg& msgId, OnEvent listener) { Add(m_msgDic, msgId, listener); }
    void AddOnceListener(const Msg& msgId, OnEvent listener) { Add(m_msgOnceDic, msgId, listener); }

    void RemovePriorityListener(const Msg& msgId, const OnEvent& listener) {
        Remove(m_msgPriorityDic, msgId, listener);
    }
    void RemoveListener(const Msg& msgId, const OnEvent& listener) { Remove(m_msgDic, msgId, listener); }
    void RemoveOnceListener(const Msg& msgId, const OnEvent& listener) {
        Remove(m_msgOnceDic, msgId, listener);
    }

protected:
    /// Each chain is called as it stands when its turn comes. Nothing is caught, and one-time listeners
    /// stay registered when one of them throws.
    void CallListeners(Msg msgId, const Param& param);
    bool HasListeners(const Msg& msgId) const;
    void ClearListeners();

private:
    using Chain = Event<const Param&>;
    using Chains = OrderedMap<Msg, Chain>;

    static void Add(Chains& chains, const Msg& msgId, const OnEvent& listener);
    static void Remove(Chains& chains, const Msg& msgId, const OnEvent& listener);

    Chains m_msgPriorityDic;
    Chains m_msgDic;
    Chains m_msgOnceDic;
};

template <class Msg, class Param>
void ListenerTable<Msg, Param>::CallListeners(Msg msgId, const Param& param) {
    for (const Chains* chains : {&m_msgPriorityDic, &m_msgDic, &m_msgOnceDic}) {
        if (const Chain* chain = chains->Find(msgId)) (*chain)(param);
    }
    m_msgOnceDic.Remove(msgId);
}

template <class Msg, class Param>
bool ListenerTable<Msg, Param>::HasListeners(const Msg& msgId) const {
    return m_msgPriorityDic.Contains(msgId) || m_msgDic.Contains(msgId) || m_msgOnceDic.Contains(msgId);
}

template <class Msg, class Param>
void ListenerTable<Msg, Param>::ClearListeners() {
    for (Chains* chains : {&m_msgPriorityDic, &m_msgDic, &m_msgOnceDic}) chains->Clear();
}

template <class Msg, class Param>
void ListenerTable<Msg, Param>::Add(Chains& chains, const Msg& msgId, const OnEvent& listener) {
    chains[msgId].Add(listener);
}

template <class Msg, class Param>
void ListenerTable<Msg, Param>::Remove(Chains& chains, const Msg& msgId, const OnEvent& listener) {
    Chain* chain = chains.Find(msgId);
    if (!chain) return;
    chain->Remove(listener);
    if (chain->IsEmpty()) chains.Remove(msgId);
}

/// Nearly every screen uses this one, so it is compiled once.
extern template class ListenerTable<std::uint32_t, Arg>;

}  // namespace Astrolith
