/*
 * Collects pieces of a topic card until it opens and levels up, and claims what the open card
 * produces over time. Pieces are granted on the server, while claims and card states go through
 * the client.
 */
#include "server/features/topic_cards.h"

#include "app/protocol/game_messages.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

class TopicCardsTest : public ServerTest {
protected:
    void Grant(int pieces) {
        Edit(client, [&](Player player) { GrantPieces(player, 1, pieces); });
    }
    std::string Claim(int id) { return client->ErrorOf<C2S_get_card_award>({.id = id}); }
    ConstellationCard Card() { return *client->GetBasic().constellation_cards->front(); }
};

TEST_F(TopicCardsTest, AProductionIsPaidOnceWhenItIsReady) {
    // Three pieces leave the card locked, and the fourth opens it.
    Grant(3);
    EXPECT_EQ(Claim(1), "CARD LOCKED");
    EXPECT_EQ(Claim(99), "CARD LOCKED");
    Grant(1);
    // Ten seconds short of the hour that a production takes.
    Leap(3590);
    EXPECT_EQ(Claim(1), "NOT READY");

    // Hours of waiting still pay a single production of 100.
    Leap(3 * 3600);
    RestartServer();
    const int before = client->GetBasic().credit;
    EXPECT_EQ((client->Ask<C2S_get_card_award, S2C_get_card_award>({.id = 1}).credit), 100);
    const Basic pushed = *client->Take<S2C_info>().basic;
    EXPECT_EQ(pushed.credit, before + 100);
    EXPECT_EQ(pushed.constellation_cards->front()->credits, 100);
    EXPECT_EQ(Claim(1), "NOT READY");
}

TEST_F(TopicCardsTest, PiecesCarryOverLevelsUpToTheLast) {
    Grant(9);
    EXPECT_EQ(client->Take<S2C_card_level_up>().lv, 2);
    // Two levels of 4 pieces each use 8 of the 9.
    EXPECT_EQ(Card().chip, 1);
    EXPECT_EQ(Card().energy, 100);

    Grant(1000);
    EXPECT_EQ(client->Take<S2C_card_level_up>().lv, 5);
    Grant(1000);
    EXPECT_EQ(Card().lv, 5);
    // At the last level the pieces stop at 12, however many are granted.
    EXPECT_EQ(Card().chip, 12);
}

}  // namespace
}  // namespace server
