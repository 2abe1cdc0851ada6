/*
 * Checks what invitations bring to both players, how friends earn for their inviter, and how
 * broadcasts are passed on. A friend is made by entering a code, which may be a real player's or a
 * simulated one's. Much of the result comes only with time, so the tests leap the clock in steps
 * and then read the inviter's summary, balance or inbox.
 */
#include <algorithm>

#include "app/protocol/reward_messages.h"
#include "server/features/account.h"
#include "server/features/invitations.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

class FriendsTest : public ServerTest {
protected:
    InviteWakeup_summary Summary() { return *client->GetInfo({"invite_wakeup"}).invite_wakeup->summary; }
};

TEST_F(FriendsTest, ACodePaysBothPlayersOnceAndKeepsTheFriendsIdSecret) {
    const Ref<TestClient> guest = LogIn();
    Edit(client, [](Player player) { player.State<Account>().gifts_switch = false; });
    EXPECT_EQ(guest->ErrorOf<C2S_invited>({.code = "NOBODY"}), "UNKNOWN CODE");
    EXPECT_EQ(guest->ErrorOf<C2S_invited>({.code = guest->login.invite_code}), "OWN CODE");
    EXPECT_EQ(guest->ErrorOf<C2S_invited>({.code = client->login.invite_code}), "");
    // Another code, even a simulated player's, is refused once one has been accepted.
    EXPECT_EQ(guest->ErrorOf<C2S_invited>({.code = "LUCKY7"}), "ALREADY INVITED");

    // The whole message is searched as text, so the id would be found in whichever field it stood.
    const std::string pushed = client->Take("S2C_info").Dump();
    EXPECT_NE(pushed.find(guest->login.invite_code.Str()), pushed.npos);
    EXPECT_EQ(pushed.find(guest->login.uid.Str()), pushed.npos);
    EXPECT_EQ(guest->GetBasic().credit, 2000);
    EXPECT_EQ(client->GetBasic().credit, 2000);
}

TEST_F(FriendsTest, AFriendEarnsOnlyWhileAwakeAndIsCollectedOnce) {
    LogIn()->Ask<C2S_invited, S2C_invited>({.code = client->login.invite_code});
    Leap(3600);
    // 200 come with the friend and 50 from the hour that it was awake.
    EXPECT_EQ(Summary().pending, 250);
    Leap(kSecondsPerDay);
    EXPECT_EQ(Summary().active, 0);
    EXPECT_EQ(Summary().pending, 250);

    // Wakes the friend, without which the last hour of this test would earn nothing.
    client->Ask<C2S_invite_wakeup, S2C_invite_wakeup>();
    client->Ask<C2S_invite_wakeup_collect, S2C_invite_wakeup_collect>();
    client->Ask<C2S_invite_wakeup_collect, S2C_invite_wakeup_collect>();
    // 1,000 from the start and 250 collected. If the second collection paid too, this would be
    // 1,500.
    EXPECT_EQ(client->GetBasic().credit, 1250);
    Leap(3600);
    EXPECT_EQ(Summary().pending, 50);
    // The total holds what was collected, not the 50 still pending.
    EXPECT_EQ(Summary().total, 250);
}

TEST_F(FriendsTest, SharesBringEachSimulatedPlayerAtMostOnce) {
    client->Ask<C2S_invited, S2C_invited>({.code = " sakura "});
    // Far more shares than there are simulated players, so that the count is limited by the
    // players and not by the shares.
    Edit(client,
         [](Player player) { player.State<KeptPreferences>().values.life.Set("Have_N_share", 1000); });
    for (int step = 0; step < 30; ++step) Leap(30);
    EXPECT_EQ(Summary().count, 8);
    EXPECT_EQ(client->GetBasic().USD, 4);
}

// A real player gains only so many friends, but every player may enter a simulated one's code.
TEST_F(FriendsTest, EveryPlayerMayEnterASimulatedPlayersCode) {
    // One more than the 100 friends that a real player may gain.
    for (int player = 0; player < 101; ++player)
        ASSERT_EQ(LogIn()->ErrorOf<C2S_invited>({.code = "LUCKY7"}), "") << player;
}

// A tick visits only a share of those who are logged in, and comes round to each.
TEST_F(FriendsTest, AmongManyPlayersEachGetsTheFriendItInvited) {
    std::vector<Ref<TestClient>> players(150);
    for (Ref<TestClient>& player : players) {
        player = LogIn();
        player->Ask<C2S_invited, S2C_invited>({.code = "LUCKY7"});
    }
    // Four ticks must be enough to reach all 150 players. Exactly one friend each also shows that
    // nobody is served twice.
    for (int step = 0; step < 4; ++step) Leap(30);
    for (const Ref<TestClient>& player : players) {
        Edit(player, [](Player player) { EXPECT_EQ(player.State<Invitations>().friends.size(), 1u); });
    }
}

TEST_F(FriendsTest, BroadcastsAreBoundedAndNewsIsRare) {
    const Ref<TestClient> listener = LogIn();
    client->Send<C2S_broadcast>();
    // A message without text, an empty one and one of 201 characters go ahead of "Hello", which
    // alone should reach the listener.
    for (const std::string& text : {std::string(), std::string(201, 'x'), std::string("Hello")}) {
        client->Send<C2S_broadcast>({Make<BroadcastMsg>(BroadcastMsg{.def = text})});
    }
    EXPECT_EQ(listener->Take<S2C_broadcast>().msg->def.Str(), "Hello");

    // Ten minutes in steps of five seconds, so the bounds below allow at most one piece of news a
    // minute on average.
    for (int step = 0; step < 120; ++step) Leap(5);
    const auto news = std::ranges::count_if(
        listener->inbox, [](const Json& message) { return message["type"] == S2C_broadcast::kName; });
    EXPECT_GE(news, 3);
    EXPECT_LE(news, 10);
}

}  // namespace
}  // namespace server
