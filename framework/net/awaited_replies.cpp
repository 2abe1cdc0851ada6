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
        Listen(AppDispatcher::Instance(), lost, &AwaitedReplies::OnConnectionLost);
}

bool AwaitedReplies::Await(bool isSent, int asker) {
    if (!isSent) return false;
    line_.push_back(asker);
    ++waiting_;
    TimerUtil::GlobalSimpleTimer()->AddTimer(kReplySeconds, {this, &AwaitedReplies::GiveUp});
    return true;
}

void AwaitedReplies::OnReply() {
    asker_.reset();
    if (line_.empty()) return;
    asker_ = line_.front();
    line_.pop_front();
    // An answer to one that gave up leaves the wait of the others as it was.
    if (waiting_ <= line_.size()) return;
    --waiting_;
    const Action<> giveUp{this, &AwaitedReplies::GiveUp};
    if (waiting_ == 0) {
        TimerUtil::GlobalSimpleTimer()->RemoveTimer(giveUp);
    } else {
        TimerUtil::GlobalSimpleTimer()->AddTimer(kReplySeconds, giveUp);
    }
}

void AwaitedReplies::GiveUp() {
    if (waiting_ == 0) return;
    if (answers_ == Answers::AllAlike) {
        line_.clear();
    } else {
        for (auto asker = line_.end() - static_cast<std::ptrdiff_t>(waiting_); asker != line_.end(); ++asker)
            asker->reset();
    }
    waiting_ = 0;
    TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &AwaitedReplies::GiveUp});
    onGiveUp_();
}

void AwaitedReplies::OnConnectionLost() {
    GiveUp();
    line_.clear();
}

}  // namespace Astrolith
