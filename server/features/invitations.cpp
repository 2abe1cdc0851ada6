#include "server/features/invitations.h"

#include <algorithm>

#include "app/protocol/reward_messages.h"
#include "server/features.h"
#include "server/features/account.h"

namespace server {
namespace {

constexpr const char* kFriendsBlock = "rank_commision";

/// The diamonds that a new friend brings along, and that an active one adds after each interval.
constexpr int kWelcomeCommission = 200;
constexpr int kCommission = 50;
constexpr int kCommissionSeconds = 30 * 60;
/// How long a simulated player takes to follow an invitation.
constexpr int kArrivalSeconds = 20;
/// Anybody may open accounts and enter a code, so what friends bring is bounded. Their number also bounds
/// the work and the size of every reply that lists them.
constexpr size_t kMostFriends = 100;
/// Friends beyond these join without a reward; active ones beyond these earn nothing more that day.
constexpr int kMostPaidFriendsPerDay = 10;
constexpr int kMostCommissionPerDay =
    kMostPaidFriendsPerDay * kCommission * (kSecondsPerDay / kCommissionSeconds);

/// The tick visits this many of those who are logged in each second, going round: among thousands, visiting
/// all would hold up every request for long. Among fewer, each is visited every second.
constexpr size_t kMostVisitsPerTick = 100;

/// Where the tick's round stopped.
struct InvitationRound {
    static constexpr const char* kRecord = "invitation_round";

    std::string lastUid;

    RECORD_FIELDS(InvitationRound, lastUid)
};

/// For a day after a login or a wake-up.
bool IsActive(World& world, const InvitedFriend& invited) {
    const int loginTime = Player(world, invited.uid).State<Account>().last_login_time;
    return world.now - std::max(loginTime, invited.wakeTime) < kSecondsPerDay;
}

/// As many as the cap: an account that gained more before there was one keeps its first.
std::vector<InvitedFriend>& FriendsOf(Player player) {
    std::vector<InvitedFriend>& friends = player.State<Invitations>().friends;
    if (friends.size() > kMostFriends) friends.erase(friends.begin() + kMostFriends, friends.end());
    return friends;
}

bool HasFriend(Player player, const std::string& uid) {
    return std::ranges::count(FriendsOf(player), uid, &InvitedFriend::uid) != 0;
}

bool HasRoomForFriend(Player player) {
    return FriendsOf(player).size() < kMostFriends;
}

/// What friends have paid this player today.
FriendsPay& PaidToday(Player player) {
    FriendsPay& paid = player.State<Invitations>().paid;
    if (paid.day != player.world.Today()) paid = {.day = player.world.Today()};
    return paid;
}

void AddFriend(Player inviter, Player invited) {
    const World& world = inviter.world;
    const bool isPaid = PaidToday(inviter).friends++ < kMostPaidFriendsPerDay;
    FriendsOf(inviter).push_back({.uid = invited.uid,
                                  .joinTime = world.now,
                                  .pending = isPaid ? kWelcomeCommission : 0,
                                  .earnTime = world.now});
    inviter.PushInfo({C2S_info::field_basic, C2S_info::field_invite, C2S_info::field_invite_wakeup});
    if (!isPaid) return;
    if (inviter.State<Account>().gifts_switch) {
        inviter.GrantCash(world.data.conf->invite->USD);
    } else {
        inviter.GrantCredit(world.data.Row("Common", "key", "InviteReward")["value"].AsInt());
    }
}

S2C_invited_data EnterCode(Player player, const C2S_invited_data& request) {
    Account& account = player.State<Account>();
    Require(account.personal.invited == 0, "ALREADY INVITED");
    // Their accounts are opened on first use.
    player.world.SimulatedPlayers();
    const std::optional<Player> inviter = player.world.FindPlayerByInviteCode(request.code.Str());
    Require(inviter.has_value(), "UNKNOWN CODE");
    Require(inviter->uid != player.uid, "OWN CODE");
    Require(inviter->IsSimulated() || HasRoomForFriend(*inviter), "TOO MANY FRIENDS");

    account.personal.invited = 1;
    player.GrantPrize(TruncateToInt(player.world.data.conf->invite->invited_credit));
    // A simulated player has nobody to show its friends to, and every player may enter its code.
    if (inviter->IsSimulated()) {
        player.State<Invitations>().admirerUid = inviter->uid;
    } else {
        AddFriend(*inviter, player);
    }
    return {.invited = 1, .credit = account.credit};
}

void WakeUp(Player player) {
    for (InvitedFriend& invited : FriendsOf(player)) {
        if (!IsActive(player.world, invited)) invited.wakeTime = invited.earnTime = player.world.now;
    }
}

void Collect(Player player) {
    for (InvitedFriend& invited : FriendsOf(player)) {
        player.GrantPrize(invited.pending);
        invited.commission += std::exchange(invited.pending, 0);
    }
    // The client reads the amount from the old summary when the reply arrives.
    player.PushInfo({C2S_info::field_basic, C2S_info::field_invite, C2S_info::field_invite_wakeup});
}

/// Gives a lone player friends: the simulated player whose code was entered, and one more for each share.
void BringSimulatedFriend(Player player) {
    World& world = player.world;
    Invitations& invitations = player.State<Invitations>();
    const int shares = std::min(player.State<KeptPreferences>().values.life.GetOr("Have_N_share"),
                                static_cast<int>(world.data.simulatedProfiles.size()));
    if (invitations.admirerUid.empty() && invitations.answeredShares >= shares) return;
    if (invitations.arrivalTime == 0) invitations.arrivalTime = world.now + kArrivalSeconds;
    if (world.now < invitations.arrivalTime) return;
    invitations.arrivalTime = 0;
    if (!HasRoomForFriend(player)) return;

    const std::string admirerUid = std::exchange(invitations.admirerUid, {});
    if (!admirerUid.empty() && !HasFriend(player, admirerUid)) return AddFriend(player, {world, admirerUid});
    if (admirerUid.empty()) ++invitations.answeredShares;
    for (const Player& candidate : world.SimulatedPlayers()) {
        if (!HasFriend(player, candidate.uid)) return AddFriend(player, candidate);
    }
}

void EarnCommissions(Player player) {
    bool hasEarned = false;
    for (InvitedFriend& invited : FriendsOf(player)) {
        if (player.world.now - invited.earnTime < kCommissionSeconds || !IsActive(player.world, invited))
            continue;
        FriendsPay& paid = PaidToday(player);
        if (paid.commission >= kMostCommissionPerDay) break;
        paid.commission += kCommission;
        invited.earnTime = player.world.now;
        invited.pending += kCommission;
        hasEarned = true;
    }
    if (hasEarned) player.PushInfo({C2S_info::field_invite_wakeup});
}

void Tick(World& world) {
    std::string& lastUid = world.Shared<InvitationRound>().lastUid;
    for (const Player& player : world.OnlinePlayersAfter(lastUid, kMostVisitsPerTick)) {
        BringSimulatedFriend(player);
        EarnCommissions(player);
        lastUid = player.uid;
    }
}

void FillInvite(Player player, S2C_info_data& info) {
    Invite invite{.code = player.InviteCode(),
                  .history = MakeList<Ref<History>>(),
                  .tasks = Make<Tasks>(Tasks{.tasks = MakeList<Ref<InviteTask>>()})};
    for (const InvitedFriend& invited : FriendsOf(player)) {
        ++invite.count;
        invite.credit += invited.commission;
        // The friend's real id would let the inviter log in as the friend.
        invite.history->push_back(
            Make<History>(invited.joinTime * 1.0, Player(player.world, invited.uid).InviteCode()));
    }
    info.invite = Make<Invite>(std::move(invite));
}

void FillFriends(Player player, S2C_info_data& info) {
    info.rank_commision = MakeList<Ref<WakeUpCommission>>();
    for (const InvitedFriend& invited : FriendsOf(player)) {
        const Player other(player.world, invited.uid);
        const auto pending = Make<OrderedMap<std::string, int>>();
        pending->Set("credit", invited.pending);
        info.rank_commision->push_back(Make<WakeUpCommission>(other.InviteCode(), other.Name(),
                                                              other.HeadUrl(), invited.commission, pending));
    }
    std::ranges::stable_sort(*info.rank_commision, std::greater(),
                             [](const auto& row) { return row->commission; });
}

void FillWakeUp(Player player, S2C_info_data& info) {
    InviteWakeup_summary summary;
    for (const InvitedFriend& invited : FriendsOf(player)) {
        ++summary.count;
        summary.active += IsActive(player.world, invited);
        summary.credit += invited.commission;
        summary.total += invited.commission;
        summary.pending += invited.pending;
    }
    const bool canWakeUp = summary.active < summary.count || summary.pending > 0;
    info.invite_wakeup = Make<InviteWakeup>(canWakeUp, Make<InviteWakeup_summary>(summary));
    // The client never asks for the list, so it travels with the summary.
    FillFriends(player, info);
}

}  // namespace

void AddInvitations(Features& features) {
    features.Answer<C2S_invited, S2C_invited, EnterCode>();
    features.Answer<C2S_invite_wakeup, S2C_invite_wakeup, WakeUp>();
    features.Answer<C2S_invite_wakeup_collect, S2C_invite_wakeup_collect, Collect>();
    features.onTick.push_back(Tick);
    features.blocks.Set(kFriendsBlock, FillFriends);
    features.blocks.Set(C2S_info::field_invite, FillInvite);
    features.blocks.Set(C2S_info::field_invite_wakeup, FillWakeUp);
}

}  // namespace server
