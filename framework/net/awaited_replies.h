#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/core/dispatch/subscriber.h"

namespace Astrolith {

/// The unanswered requests of one kind, so that a second tap does not send another while the first is on its
/// way, and each reply goes to whoever asked. The server answers the requests of a connection in their order,
/// so a reply of that name answers the oldest. A lost connection, or `kReplySeconds` without an answer, ends
/// the wait for all of them: their answers will not come, or come too late to count.
///
///     exchanges = Make<AwaitedReplies>(S2C_credit2USD::kName);
///     if (!exchanges->IsWaiting()) exchanges->Await(SendRequest<C2S_credit2USD>({.credit = price}));
class AwaitedReplies : public Object, public Subscriber {
public:
    static constexpr float kReplySeconds = 15;

    /// `onGiveUp` runs when the wait ends without an answer.
    explicit AwaitedReplies(std::string replyName, Action<> onGiveUp = {})
        : replyName_(std::move(replyName)), onGiveUp_(std::move(onGiveUp)) {}

    bool IsWaiting() const { return !askers_.empty(); }
    /// Notes a request of `asker` when it went out, and answers whether it did.
    bool Await(bool isSent, int asker = 0);
    /// Who asked for the latest reply of that name, which the handlers of that reply see: nothing when nobody
    /// was waiting for it.
    std::optional<int> Asker() const { return asker_; }

private:
    void OnCreated() override;
    void OnReply();
    void GiveUp();

    std::string replyName_;
    Action<> onGiveUp_;
    /// Oldest first.
    std::deque<int> askers_;
    std::optional<int> asker_;
};

}  // namespace Astrolith
