/*
 * Checks the free scratch cards from draw to payment. Playing a game draws an award and holds it
 * on the server, and claiming it with a card design pays it and uses up the card. Tests that need
 * a certain award plant it as the held one, while the others take what chance brings. Cards that
 * have run out come back when the clock reaches the refill time.
 */
#include "server/features/free_cards.h"

#include <gmock/gmock.h>

#include <set>

#include "server/features/awards.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

using testing::ElementsAre;

constexpr const char* kDaily = scratcherType::daily_scratcher;
constexpr const char* kClaim = scratcherType::claim_scratcher;

class FreeCardsTest : public ServerTest {
protected:
    Award Play(const char* game) { return *client->Ask<C2S_scratcher, S2C_scratcher>({.game = game}).award; }

    std::string Claim(const char* game, int design) {
        return client->ErrorOf<C2S_get_scratcher_award>({.game = game, .id = design});
    }

    // Leaves nothing to chance: a play returns the award already held instead of drawing another,
    // so the planted one is what the claim pays. A failed ASSERT leaves only this method, not the
    // test that called it.
    void Win(const Award& award, int design) {
        Edit(client, [&](Player player) { SetHeldAward(player, kDaily, award); });
        ASSERT_EQ(ToJson(Play(kDaily)), ToJson(award));
        ASSERT_EQ(Claim(kDaily, design), "");
    }
};

TEST_F(FreeCardsTest, AnAwardIsHeldUntilItsClaimAndPaidOnce) {
    EXPECT_EQ(Claim(kDaily, 1), "NO AWARD");
    const Json drawn = ToJson(Play(kDaily));
    RestartServer();
    // Neither a restart nor playing again draws anew, so a player cannot try for a better award.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ToJson(Play(kDaily)), drawn);
    // Playing alone uses up no card; the claim does.
    EXPECT_EQ(client->GetBasic().daily_scratcher->left, kCardDesigns);

    const int before = client->GetBasic().credit;
    Win(CreditAward(250), 7);
    EXPECT_EQ(Claim(kDaily, 8), "NO AWARD");

    // With an award held again, the next two refusals are about the design. The third shows that
    // an award held for one game cannot be claimed in another.
    Play(kDaily);
    EXPECT_EQ(Claim(kDaily, 7), "ALREADY SCRATCHED");
    EXPECT_EQ(Claim(kDaily, 26), "UNKNOWN CARD");
    EXPECT_EQ(Claim(kClaim, 8), "NO AWARD");
    EXPECT_EQ(client->ErrorOf<C2S_scratcher>({.game = "roulette"}), "UNKNOWN GAME");

    const Basic basic = client->GetBasic();
    EXPECT_EQ(basic.credit, before + 250);
    EXPECT_THAT(*basic.daily_scratcher->ids, ElementsAre(7));
}

TEST_F(FreeCardsTest, CashAddsUpExactly) {
    // 0.1f is slightly more than 0.1, so ten plain additions would end a little above 1.0, and the
    // exact comparison below would fail.
    for (int design = 1; design <= 10; ++design) Win(CashAward(0.1f), design);
    EXPECT_EQ(client->GetBasic().USD, 1.0);
}

TEST_F(FreeCardsTest, PiecesMergeAndLevelACard) {
    // Cards are numbered from 1, so card 3 is at index 2.
    const auto third = [&] { return *client->GetBasic().constellation_cards->at(2); };
    Win(PiecesAward(3, 3), 1);
    EXPECT_EQ(third().lv, 0);
    EXPECT_TRUE(client->inbox.empty());

    // 3 + 2 = 5 pieces reach level 1 and leave 1, so that level takes 4.
    Win(PiecesAward(3, 2), 2);
    EXPECT_EQ(client->Take("S2C_card_level_up")["data"].Dump(), R"({"id":3,"lv":1})");
    EXPECT_EQ(third().chip, 1);
    EXPECT_NEAR(third().last_time, kStartUnixSeconds, 5);

    // One award may raise a card by several levels, here from 1 to 5.
    Win(PiecesAward(3, 1000), 3);
    EXPECT_EQ(third().lv, 5);
    EXPECT_EQ(third().chip, 12);
}

TEST_F(FreeCardsTest, TheDailyCardsRunOutAndAreRefilled) {
    std::multiset<std::string> kinds;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(client->GetBasic().daily_scratcher->inc_time, 0);
        for (int design = 1; design <= kCardDesigns; ++design) {
            kinds.insert(Play(kDaily).type);
            ASSERT_EQ(Claim(kDaily, design), "");
        }
        // The refill time is a point in time, so the server's present time is taken off to get a
        // wait.
        const int wait =
            client->GetBasic().daily_scratcher->inc_time - client->Ask<C2S_heartbeat, S2C_heartbeat>().time;
        // Stops five seconds short to show that the cards do not come back early.
        Leap(wait - 5);
        EXPECT_EQ(client->ErrorOf<C2S_scratcher>({.game = kDaily}), "NO CARD LEFT");
        Leap(5);
    }
    // The kinds are counted over three full rounds, since a single round is too few draws to
    // compare them.
    EXPECT_GT(kinds.count("credit"), kinds.count("card_chip"));
    EXPECT_GT(kinds.count("card_chip"), 0u);
    EXPECT_THAT(kinds.count("USD"), testing::AllOf(testing::Ge(1u), testing::Le(3u)));
}

TEST_F(FreeCardsTest, TheClaimCardCoolsDownAndFinishesNoDesign) {
    Play(kClaim);
    ASSERT_EQ(Claim(kClaim, 14), "");
    const Basic basic = client->GetBasic();
    EXPECT_EQ(basic.claim_scratcher->left, 0);
    // The claim card used design 14, yet no daily card was spent.
    EXPECT_EQ(basic.daily_scratcher->left, kCardDesigns);
    EXPECT_EQ(client->ErrorOf<C2S_scratcher>({.game = kClaim}), "NO CARD LEFT");

    Leap(basic.claim_scratcher->inc_time - client->login.now);
    EXPECT_EQ(client->GetBasic().claim_scratcher->left, 1);
}

}  // namespace
}  // namespace server
