#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/core/dispatch/subscriber.h"

namespace Astrolith {

/// The unanswered requests of one kind, so that a second tap does not send another while the first is on its
/// way, and each reply goes to whoever asked. The server answers the requests of a connection in their order,
/// so a reply of that name answers the oldest. A lost connection, or `kReplySeconds` without an answer, ends
/// the wait for all of them: their answers will not come, or come too late to count. After a time-out they
/// stay in line, though, so that a late answer is used up as theirs and never taken for a later request's;
/// the line goes with the connection. A question whose answers are all alike, such as the raffle's state,
/// leaves the line at its time-out instead: a lost answer would otherwise hold every later one for as long.
///
///     exchanges = Make<AwaitedReplies>(S2C_credit2USD::kName);
///     if (!exchanges->IsWaiting()) exchanges->Await(SendRequest<C2S_credit2USD>({.credit = price}));
class AwaitedReplies : public Object, public Subscriber {
public:
    static constexpr float kReplySeconds = 15;

    enum class Answers { EachToItsRequest, AllAlike };

    /// `onGiveUp` runs when the wait ends without an answer.
    explicit AwaitedReplies(std::string replyName, Action<> onGiveUp = {},
                            Answers answers = Answers::EachToItsRequest)
        : replyName_(std::move(replyName)), onGiveUp_(std::move(onGiveUp)), answers_(answers) {}

    bool IsWaiting() const { return waiting_ > 0; }
    /// Notes a request of `asker` when it went out, and answers whether it did.
    bool Await(bool isSent, int asker = 0);
    /// Who asked for the latest reply of that name, which the handlers of that reply see: nothing when nobody
    /// was waiting for it any more.
    std::optional<int> Asker() const { return asker_; }

private:
    void OnCreated() override;
    void OnReply();
    void GiveUp();
    void OnConnectionLost();

    std::string replyName_;
    Action<> onGiveUp_;
    Answers answers_;
    /// The requests on this connection that have had no answer, oldest first; an asker that gave up on its
    /// answer is none.
    std::deque<std::optional<int>> line_;
    /// Those in `line_` that still wait, which are the newest.
    size_t waiting_ = 0;
    std::optional<int> asker_;
};

}  // namespace Astrolith
