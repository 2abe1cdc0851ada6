/*
 * Checks that an egg shows the same prize until it is claimed, that the claim pays it once, and
 * that three eggs are refilled after four hours.
 */
#include "app/protocol/game_messages.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

using GoldenEggsTest = ServerTest;

TEST_F(GoldenEggsTest, EachEggHoldsItsPrizeAndPaysOnceUntilTheRefill) {
    const auto showEggs = [this] { return ToJson(client->Ask<C2S_golden_egg, S2C_golden_egg>()); };
    for (int left = 2; left >= 0; --left) {
        const int before = client->GetBasic().credit;
        const Json prize = showEggs();
        // Asking again must not draw another prize.
        EXPECT_EQ(showEggs(), prize);
        EXPECT_EQ(client->ErrorOf<C2S_egg_award>(), "");
        EXPECT_EQ(client->ErrorOf<C2S_egg_award>(), "NO AWARD");
        // The balance is read after both claims, so a second payment would show here.
        EXPECT_EQ(client->GetBasic().credit, before + prize["amount"].AsInt());
        EXPECT_EQ(client->GetBasic().golden_egg->left, left);
    }
    EXPECT_EQ(client->ErrorOf<C2S_golden_egg>(), "Golden Eggs are cooling");
    Leap(4 * 3600);
    EXPECT_EQ(client->GetBasic().golden_egg->left, 3);
}

}  // namespace
}  // namespace server
