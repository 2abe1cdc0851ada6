/*
 * Gathers the handlers, blocks and hooks that the features register into one object, then builds
 * account info from the registered blocks.
 */
#include "server/features.h"

#include <algorithm>

namespace server {

// Each is defined in the file of its name under server/features/.
void AddAccount(Features&);
void AddAwards(Features&);
void AddBroadcasts(Features&);
void AddCheckIn(Features&);
void AddCredit(Features&);
void AddFreeCards(Features&);
void AddGoldenEggs(Features&);
void AddInvitations(Features&);
void AddPaidCards(Features&);
void AddRaffle(Features&);
void AddRedemption(Features&);
void AddTaskCenter(Features&);
void AddTasks(Features&);
void AddTopicCards(Features&);

Features::Features() {
    // The order counts where features append to a list: check-in fills its part of "basic" before
    // free cards do.
    AddAccount(*this);
    AddAwards(*this);
    AddBroadcasts(*this);
    AddCheckIn(*this);
    AddCredit(*this);
    AddFreeCards(*this);
    AddGoldenEggs(*this);
    AddInvitations(*this);
    AddPaidCards(*this);
    AddRaffle(*this);
    AddRedemption(*this);
    AddTaskCenter(*this);
    AddTasks(*this);
    AddTopicCards(*this);
}

S2C_info_data Features::InfoOf(Player player, const std::vector<std::string>& blockNames) const {
    S2C_info_data info;
    for (const auto& [name, fill] : blocks) {
        // A requested name that matches no block is skipped, and one listed twice still fills its
        // block once.
        if (std::ranges::find(blockNames, name) != blockNames.end()) fill(player, info);
    }
    return info;
}

}  // namespace server
