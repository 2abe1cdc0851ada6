#include "framework/net/awaited_replies.h"

#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/time/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"

namespace Astrolith {

void AwaitedReplies::OnCreated() {
    // Ahead of the handlers, which ask who the reply is for.
    ListenWithPriority(WSNetDispatcher::Instance(), replyName_, &AwaitedReplies::OnReply);
    // A connection that a new one replaces does not report its end.
    for (const AppMsg lost : {AppMsg::WebSocketServer_Disconnect, AppMsg::WebSocketServer_Exception,
                              AppMsg::WebSocketServer_ConnectStart})
        Listen(AppDispatcher::Instance(), lost, &AwaitedReplies::GiveUp);
}

bool AwaitedReplies::Await(bool isSent, int asker) {
    if (!isSent) return false;
    askers_.push_back(asker);
    TimerUtil::GlobalSimpleTimer()->AddTimer(kReplySeconds, {this, &AwaitedReplies::GiveUp});
    return true;
}

void AwaitedReplies::OnReply() {
    asker_.reset();
    if (askers_.empty()) return;
    asker_ = askers_.front();
    askers_.pop_front();
    const Action<> giveUp{this, &AwaitedReplies::GiveUp};
    if (askers_.empty()) {
        TimerUtil::GlobalSimpleTimer()->RemoveTimer(giveUp);
    } else {
        TimerUtil::GlobalSimpleTimer()->AddTimer(kReplySeconds, giveUp);
    }
}

void AwaitedReplies::GiveUp() {
    if (askers_.empty()) return;
    askers_.clear();
    TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &AwaitedReplies::GiveUp});
    onGiveUp_();
}

}  // namespace Astrolith
