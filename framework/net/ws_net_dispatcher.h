#pragma once

#include <concepts>
#include <deque>
#include <set>
#include <string>

#include "framework/core/dispatch/listener_table.h"
#include "framework/core/managers/singleton_mono.h"

namespace Astrolith {

struct BaseS2CJsonProto;

/// What a listener is called with. It converts to the reply class that the listener asks for, so a handler is
/// plainly `void OnInfo(const S2C_info& reply)`; asking for another class than the message's throws.
class ReceivedProto {
public:
    explicit ReceivedProto(const BaseS2CJsonProto& protoMsg) : protoMsg_(protoMsg) {}

    template <std::derived_from<BaseS2CJsonProto> Reply>
    operator const Reply&() const {
        return dynamic_cast<const Reply&>(protoMsg_);
    }

private:
    const BaseS2CJsonProto& protoMsg_;
};

using OnProtoMsgEvent = Action<const ReceivedProto&>;

extern template class ListenerTable<std::string, ReceivedProto>;

/// Queues received messages and hands a few of them each frame to the listeners of their names, whatever
/// their `err` holds. Listeners and queued messages outlast the connection.
///
///     WSNetDispatcher::Instance()->AddListener(S2C_info::kName, {this, &Lobby::OnInfo});
class WSNetDispatcher : public SingletonMono<WSNetDispatcher>,
                        public ListenerTable<std::string, ReceivedProto> {
public:
    std::string ParentRootName() const override;

    /// `ignoredNames` is shared: names added to it later are left out of the log too.
    void Init(int maxPerFrame, Ref<std::set<std::string>> ignoredNames);

    /// Delivery waits for the next frame step.
    void Dispatch(Ref<BaseS2CJsonProto> protoMsg);

    void ClearProtoMsg();
    /// Drops the waiting messages and every listener.
    void Clear();

protected:
    /// A listener's exception ends the step; the messages after its own wait for the next frame.
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void LogResponse(const BaseS2CJsonProto& protoMsg) const;

    size_t maxHandleCount = 10;
    std::deque<Ref<BaseS2CJsonProto>> protoMsgQueue;
    Ref<std::set<std::string>> logIgnoreList = Make<std::set<std::string>>();
};

}  // namespace Astrolith
