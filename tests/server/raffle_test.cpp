/*
 * Takes part in the raffle as a player does, by buying packs, taking free tickets, waiting for the
 * draw and claiming the prize. The pool is shared by all players, so some tests log in a second
 * client to see what a draw gives to one without tickets. Time passes only by moving the clock,
 * and State asks the server afresh after each move. The last test writes the pool itself to get
 * entries that it can rely on.
 */
#include "server/features/raffle.h"

#include "app/protocol/reward_messages.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

class RaffleServerTest : public ServerTest {
protected:
    S2C_common_raffle_extra_info_data State(const Ref<TestClient>& who) {
        return who->Ask<C2S_common_raffle_extra_info, S2C_common_raffle_extra_info>();
    }
    std::vector<Ref<HistoryInfo>> History() {
        return *client->Ask<C2S_common_raffle_history, S2C_common_raffle_history>().history;
    }
    std::string Buy(int pack) { return client->ErrorOf<C2S_common_raffle_pool_buy_ticket>({pack}); }
    std::string TakeFree(bool ad) { return client->ErrorOf<C2S_common_raffle_pool_free_ticket>({ad}); }
    std::string Claim() { return client->ErrorOf<C2S_get_common_raffle_reward>(); }
};

TEST_F(RaffleServerTest, TicketsAreRefusedBeyondTheBalanceAndTheDailyLimits) {
    // The numbers tried are those just outside the packs, 0 to 2.
    EXPECT_EQ(Buy(-1), "NO SUCH PACK");
    EXPECT_EQ(Buy(3), "NO SUCH PACK");
    EXPECT_EQ(Buy(2), "");
    // The pack cost 800 of the starting 1000, so the 200 left cannot pay for a second one. The
    // ticket count of 10 then shows that the refusal added none.
    EXPECT_EQ(client->Take<S2C_info>().basic->credit, 200);
    EXPECT_NE(Buy(2), "");
    EXPECT_EQ(State(client).ticket, 10);

    // Moves to the next midnight: at noon the remainder is 43200, which leaves 43200 seconds to
    // go. The video tickets below then all fall within one day.
    Leap(kSecondsPerDay - static_cast<int>(State(client).now % kSecondsPerDay));
    EXPECT_EQ(TakeFree(false), "");
    EXPECT_EQ(TakeFree(false), "ALREADY CLAIMED");
    EXPECT_EQ(TakeFree(true), "");
    EXPECT_EQ(TakeFree(true), "TOO EARLY");
    // The first video ticket was taken above, so this counts from the second. Each leap outlasts
    // the wait between videos, which leaves the daily limit of five as the reason for refusing the
    // sixth.
    for (int video = 2; video <= 6; ++video) {
        Leap(120);
        EXPECT_EQ(TakeFree(true), video <= 5 ? "" : "NO VIDEO TICKET LEFT");
    }

    Leap(kSecondsPerDay);
    EXPECT_EQ(State(client).is_free, 1);
    EXPECT_EQ(State(client).ad_lefts, 5);
}

TEST_F(RaffleServerTest, ADrawSellsNoPackAndPaysOnlyThoseWhoHeldATicket) {
    const Ref<TestClient> onlooker = LogIn();
    const int lastNumber = History().back()->NO;
    ASSERT_EQ(Buy(0), "");
    // A reveal time of 0 means that the pool is still filling. The assertion ends the loop after
    // 30 leaps if no draw comes.
    for (int waited = 0; State(client).reveal_time == 0; waited += 10) {
        ASSERT_LT(waited, 300) << "the simulated players fill the pool";
        Leap(10);
    }
    EXPECT_EQ(State(client).progress, 1);
    EXPECT_EQ(Buy(0), "DRAW IN PROGRESS");
    // Unlike a pack, a free ticket is still given during the draw. The count of 0 afterwards shows
    // that it is not carried into the next pool.
    EXPECT_EQ(TakeFree(true), "");
    EXPECT_EQ(Claim(), "NO AWARD");

    // Restarting in the middle of the draw shows that the pool, its entries and the reveal time
    // are kept on disk.
    RestartServer();
    Leap(RafflePool::kDrawSeconds);
    const auto state = State(client);
    EXPECT_EQ(state.last_reward, 1);
    EXPECT_EQ(state.ticket, 0);
    EXPECT_EQ(state.cur_buy_cnt0, 0);
    EXPECT_EQ(History().back()->NO, lastNumber + 1);
    // The onlooker's connection ended with the old server, so it logs in again under the same uid.
    EXPECT_EQ(State(LogIn(onlooker->login.uid)).last_reward, 0);

    EXPECT_EQ(Claim(), "");
    EXPECT_EQ(Claim(), "NO AWARD");
    // The pack cost 100 of 1000, and the prize is added once despite the second claim.
    EXPECT_EQ(client->GetBasic().credit, 900 + state.credit);
}

TEST_F(RaffleServerTest, AnUnclaimedPrizeOutlastsLaterDraws) {
    for (int draw = 0; draw < 2; ++draw) {
        ASSERT_EQ(TakeFree(false), "");
        // Long enough for the pool to fill and be drawn. The first prize is still unclaimed when
        // the second is won, and each claim below pays one of them.
        Leap(400 * kSecondsPerDay);
    }
    EXPECT_EQ(State(client).last_reward, 1);
    EXPECT_EQ(Claim(), "");
    EXPECT_EQ(Claim(), "");
    EXPECT_EQ(Claim(), "NO AWARD");
}

// An entry without tickets, as a free ticket of none leaves, holds nothing to draw.
TEST_F(RaffleServerTest, EntriesWithoutTicketsWinNothing) {
    const Ref<TestClient> empty = LogIn();
    State(client);
    server->Edit([&](World& world) {
        RafflePool& pool = world.Shared<RafflePool>();
        // The entry without tickets comes first, where a careless pick would land on it. The other
        // must take first place, and a reveal time of now makes the draw due at once.
        pool.entries = {{.uid = empty->login.uid.Str()}, {.uid = client->login.uid.Str(), .tickets = 2}};
        pool.revealTime = world.now;
    });
    EXPECT_EQ(State(client).rank, 1);
    EXPECT_EQ(State(empty).last_reward, 0);
    EXPECT_EQ(empty->ErrorOf<C2S_get_common_raffle_reward>(), "NO AWARD");
}

}  // namespace
}  // namespace server
