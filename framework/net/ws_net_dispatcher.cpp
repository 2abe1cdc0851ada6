/*
 * Received messages wait in a queue until the frame step passes them, in order of arrival, to the
 * listeners registered under their type. Dispatch only stores, so no listener runs inside it.
 * ClearProtoMsg empties the queue and keeps the listeners, while Clear, which also runs on
 * destruction, drops both.
 */
#include "framework/net/ws_net_dispatcher.h"

#include <algorithm>

#include "framework/core/log/log_util.h"
#include "framework/core/log/secret_mask.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/net/json_proto.h"

namespace Astrolith {

template class ListenerTable<std::string, ReceivedProto>;

std::string WSNetDispatcher::ParentRootName() const {
    return AppObjConst::DispatcherGoName;
}

void WSNetDispatcher::Init(int maxPerFrame, Ref<std::set<std::string>> ignoredNames) {
    maxHandleCount = static_cast<size_t>(maxPerFrame);
    logIgnoreList = std::move(ignoredNames);
}

void WSNetDispatcher::Dispatch(Ref<BaseS2CJsonProto> protoMsg) {
    protoMsgQueue.push_back(std::move(protoMsg));
}

void WSNetDispatcher::ClearProtoMsg() {
    protoMsgQueue.clear();
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

void WSNetDispatcher::Clear() {
    protoMsgQueue.clear();
    ClearListeners();
}

// With a limit of 10 and 25 messages waiting, three steps deliver 10, 10 and 5.
void WSNetDispatcher::OnFrame() {
    // Counted first, so that what a listener queues waits for a later frame.
    for (size_t left = std::min(protoMsgQueue.size(), maxHandleCount); left > 0 && !protoMsgQueue.empty();
         --left) {
        // The message is held by its own reference and leaves the queue before the call, because a
        // listener may clear the queue. One whose listener throws is therefore not delivered
        // again.
        const Ref<BaseS2CJsonProto> protoMsg = protoMsgQueue.front();
        protoMsgQueue.pop_front();
        LogResponse(*protoMsg);
        CallListeners(protoMsg->type, ReceivedProto(*protoMsg));
    }
}

void WSNetDispatcher::OnDestroyed() {
    SingletonMono::OnDestroyed();
    Clear();
}

void WSNetDispatcher::LogResponse(const BaseS2CJsonProto& protoMsg) const {
    // A message with an error is logged without asking the ignore list or IsEnableLog, which are
    // consulted for the others.
    if (protoMsg.HasError()) {
        LogUtil::LogErrorFormat("[WSNetDispatcher]DispatchResponse: {0} Error: {1}\n{2}", protoMsg.type,
                                protoMsg.err, MaskSecrets(protoMsg.GetJson()));
    } else if (LogUtil::Get().IsEnableLog && !logIgnoreList->contains(protoMsg.type)) {
        LogUtil::LogFormat("[WSNetDispatcher]DispatchResponse: {0}\n{1}", protoMsg.type,
                           MaskSecrets(protoMsg.GetJson()));
    }
}

}  // namespace Astrolith
