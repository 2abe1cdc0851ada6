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

    RECORD_FIELDS(InvitedFriend, uid, joinTime, commission, pending)
};

struct Invitations {
    static constexpr const char* kRecord = "invitations";

    std::vector<InvitedFriend> friends;

    RECORD_FIELDS(Invitations, friends)
};

}  // namespace server
