#pragma once

#include "server/world.h"

namespace server {

/// A player who entered this player's referral code.
struct InvitedFriend {
    std::string uid;
    int joinTime = 0;
    /// Diamonds that the friend has earned the inviter: collected, and still waiting.
    int commission = 0;
    int pending = 0;
    /// When the friend was last woken, and last earned something.
    int wakeTime = 0;
    int earnTime = 0;

    RECORD_FIELDS(InvitedFriend, uid, joinTime, commission, pending, wakeTime, earnTime)
};

/// What friends have paid their inviter on one day.
struct FriendsPay {
    int day = 0;
    /// Who joined that day, paid or not.
    int friends = 0;
    int commission = 0;

    RECORD_FIELDS(FriendsPay, day, friends, commission)
};

struct Invitations {
    static constexpr const char* kRecord = "invitations";

    std::vector<InvitedFriend> friends;
    /// The simulated player whose code this player entered, until that one has returned the favour.
    std::string admirerUid;
    /// Shares that a simulated player has answered.
    int answeredShares = 0;
    /// When the next simulated player joins; 0 while none is on the way.
    int arrivalTime = 0;
    FriendsPay paid;

    RECORD_FIELDS(Invitations, friends, admirerUid, answeredShares, arrivalTime, paid)
};

}  // namespace server
