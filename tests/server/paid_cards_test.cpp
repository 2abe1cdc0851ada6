/*
 * Follows paid scratch cards from the player's side, bought or earned by watching a video, through
 * messages of a logged-in test client. A card passes through a set order: buying raises `left`,
 * playing reveals the prize, and claiming pays it and uses the card up. The helpers that expect no
 * data return the server's error text, which is empty on success, so a refusal is compared by its
 * words. Balances and counts are read back from the pushed S2C_info or with GetBasic, while Edit
 * reaches past the protocol to set up an account.
 */
#include <algorithm>
#include <climits>

#include "server/features/awards.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

constexpr const char* kGame = scratcherType::pay_scratcher;

class PaidCardsTest : public ServerTest {
protected:
    std::string Buy(int count = 1) { return client->ErrorOf<C2S_buy_scratcher>({.cnt = count}); }
    std::string Claim() { return client->ErrorOf<C2S_get_scratcher_award>({.game = kGame}); }
    S2C_pay_scratcher_data Play() { return client->Ask<C2S_pay_scratcher, S2C_pay_scratcher>(); }
};

TEST_F(PaidCardsTest, ACardIsPaidForAnnouncedAndClaimedOnce) {
    EXPECT_EQ(client->ErrorOf<C2S_pay_scratcher>(), "NO CARD LEFT");
    // INT_MAX is there because its product with a price above 1 does not fit an int, and a wrapped
    // total could look affordable. Three is a valid count in itself: the video test below buys
    // three after a grant.
    for (const int count : {0, -1, 3, INT_MAX}) EXPECT_NE(Buy(count), "") << count;

    ASSERT_EQ(Buy(), "");
    const Basic pushed = *client->Take<S2C_info>().basic;
    // A new player starts with 1000, so this also shows that the four refused purchases charged
    // nothing.
    EXPECT_EQ(pushed.credit, 1000 - client->login.conf->pay_scratcher_price);
    EXPECT_EQ(pushed.pay_scratcher->left, 1);

    EXPECT_EQ(Claim(), "NO AWARD");
    const int prize = Play().credit;
    // The first play settles the prize. Playing again must repeat it, or a player could go on
    // until a better one came.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Play().credit, prize);
    EXPECT_EQ(Claim(), "");
    EXPECT_EQ(Claim(), "NO AWARD");
    const Basic basic = client->GetBasic();
    EXPECT_EQ(basic.credit, pushed.credit + prize);
    EXPECT_EQ(basic.pay_scratcher->left, 0);
}

TEST_F(PaidCardsTest, AVideoEarnsACardOnlyWhenTheServerOffersOne) {
    const auto earnByVideo = [&] {
        return client->ErrorOf<C2S_add_game_cnt>({.game = kGame, .from = "video"});
    };
    // The tries are four seconds apart, longer than the wait between videos, so the refusals come
    // from the missing offer alone.
    for (int second = 0; second < 12; second += 4) {
        EXPECT_EQ(earnByVideo(), "NO VIDEO OFFERED");
        Leap(4);
    }
    EXPECT_EQ(client->GetBasic().pay_scratcher->left, 0);

    // The buy page offers a video to a player who cannot pay, for one card at a time. Its balance may still
    // lack the prize of the card just claimed.
    const int price = client->login.conf->pay_scratcher_price;
    Edit(client, [&](Player player) { player.State<Account>().credit = price; });
    // The passes work in pairs. On true a video earns a card, which stays held; on false that card
    // rules out another and is then played and claimed. The second pair thus starts with the price
    // plus one prize and still gets its offer, but after the second prize the offer ends.
    for (const bool isOffered : {true, false, true, false}) {
        EXPECT_EQ(earnByVideo(), isOffered ? "" : "NO VIDEO OFFERED");
        Leap(4);
        if (isOffered) continue;
        Play();
        ASSERT_EQ(Claim(), "");
        Leap(4);
    }
    EXPECT_EQ(earnByVideo(), "NO VIDEO OFFERED");

    Edit(client, [](Player player) { player.GrantCredit(5000); });
    ASSERT_EQ(Buy(3), "");
    EXPECT_TRUE(client->GetBasic().pay_scratcher->is_ad);
    EXPECT_EQ(Buy(), "VIDEO REQUIRED");

    EXPECT_EQ(client->ErrorOf<C2S_add_game_cnt>({.game = "roulette", .from = "video"}), "UNKNOWN GAME");
    // Three bought cards and the one just earned make 4.
    EXPECT_EQ((client->Ask<C2S_add_game_cnt, S2C_add_game_cnt>({.game = kGame, .from = "video"}).cnt), 4);
    EXPECT_FALSE(client->Take<S2C_info>().basic->pay_scratcher->is_ad);
    // A video has only just been paid for, yet the answer is not "TOO EARLY": the offer is checked
    // before the wait.
    EXPECT_EQ(earnByVideo(), "NO VIDEO OFFERED");

    ASSERT_EQ(Buy(3), "");
    EXPECT_EQ(earnByVideo(), "TOO EARLY");
    Leap(3);
    EXPECT_EQ(earnByVideo(), "");
}

TEST_F(PaidCardsTest, TheNumbersShowAsManyMatchesAsThePrizeStandsFor) {
    ASSERT_EQ(Buy(), "");
    for (const auto& [diamonds, matches] : {std::pair{200, 1}, {800, 2}, {2500, 4}}) {
        const Award award = CreditAward(diamonds);
        // Replaces the prize of the held card, so the numbers are dealt for a known amount. The
        // card is never claimed, and one purchase serves all three passes.
        Edit(client, [&](Player player) { SetHeldAward(player, kGame, award); });
        const S2C_pay_scratcher_data card = Play();
        ASSERT_EQ(card.lucky_numbers->size(), 2);
        ASSERT_EQ(card.your_numbers->size(), 12);
        const auto timesDealt = [&](int k) {
            return std::ranges::count(*card.your_numbers, card.lucky_numbers->at(k));
        };
        // Matches may fall on either lucky number: for 2500 diamonds, 3 and 1 are as good as 4 and
        // 0. Two equal lucky numbers would be counted twice and break the sum.
        EXPECT_EQ(timesDealt(0) + timesDealt(1), matches);
    }
}

}  // namespace
}  // namespace server
