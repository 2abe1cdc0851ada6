#include "server/features/invitations.h"

#include "server/features.h"

namespace server {
namespace {

bool IsActive(Player player) {
    return player.world.now - player.State<Account>().last_login_time < kSecondsPerDay;
}

void FillInvite(Player player, S2C_info_data& info) {
    Invite invite{.code = player.InviteCode(),
                  .history = MakeList<Ref<History>>(),
                  .tasks = Make<Tasks>(Tasks{.tasks = MakeList<Ref<InviteTask>>()})};
    for (const InvitedFriend& invited : player.State<Invitations>().friends) {
        ++invite.count;
        invite.credit += invited.commission;
        // The friend's real id would let the inviter log in as the friend.
        invite.history->push_back(
            Make<History>(invited.joinTime * 1.0, Player(player.world, invited.uid).InviteCode()));
    }
    info.invite = Make<Invite>(std::move(invite));
}

void FillWakeUp(Player player, S2C_info_data& info) {
    InviteWakeup_summary summary;
    for (const InvitedFriend& invited : player.State<Invitations>().friends) {
        ++summary.count;
        summary.active += IsActive({player.world, invited.uid});
        summary.credit += invited.commission;
        summary.total += invited.commission;
        summary.pending += invited.pending;
    }
    const bool canWakeUp = summary.active < summary.count || summary.pending > 0;
    info.invite_wakeup = Make<InviteWakeup>(canWakeUp, Make<InviteWakeup_summary>(summary));
}

}  // namespace

void AddInvitations(Features& features) {
    features.blocks.Set(C2S_info::field_invite, FillInvite);
    features.blocks.Set(C2S_info::field_invite_wakeup, FillWakeUp);
}

}  // namespace server
