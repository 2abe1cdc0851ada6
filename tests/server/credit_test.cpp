/*
 * Checks that the server changes a player's diamonds only when a table cell names the amount and
 * the player has earned it. A test first earns a reward by a check-in or by reported task
 * counters, then sends the change with the cell's position and reads the error, which is empty on
 * success. A reward that was earned but not collected stays owed, and the server pays it itself at
 * the first login after a restart. Time moves only by leaps of the server's clock, which decide
 * when a day's reward opens again.
 */
#include <climits>

#include "app/protocol/game_messages.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

class CreditTest : public ServerTest {
protected:
    // The cell is given as table, row and column. The row is Json so that a test can also send one
    // of the wrong type, such as the text "0".
    std::string Change(int change, const Json& table, const Json& index, const Json& column = "reward") {
        return client->ErrorOf<C2S_update_credit>(
            {.change = change, .conf_pos = MakeList<Json>({table, index, column})});
    }

    // Counts from the balance at the last login. A restart renews that login, so tests that
    // restart keep a starting balance of their own.
    int Gain() { return client->GetBasic().credit - client->login.basic->credit; }
};

TEST_F(CreditTest, ACheckInPaysItsOwnRowOnceAndOpensAgainNextDay) {
    EXPECT_EQ(Change(200, "CheckIn", 0), "NOT EARNED");
    EXPECT_EQ((client->Ask<C2S_daily_check_in, S2C_daily_check_in>().credit), 200);
    const BasicDailyCheckIn taken = *client->Take<S2C_info>().basic->daily_check_in;
    EXPECT_EQ(taken.day, 0);
    EXPECT_GT(taken.next_time, client->login.now);
    EXPECT_EQ(client->ErrorOf<C2S_daily_check_in>(), "ALREADY CHECKED IN");

    // Row 1 belongs to the next day: the check-in of day 0 earns row 0 alone, even though 250 is
    // the right amount for row 1.
    EXPECT_EQ(Change(250, "CheckIn", 1), "NOT EARNED");
    EXPECT_EQ(Change(200, "CheckIn", 0), "");
    EXPECT_EQ(Change(200, "CheckIn", 0), "NOT EARNED");
    EXPECT_EQ(Gain(), 200);

    // Day 0 was paid above, so 29 days are left of the 30.
    for (int day = 1; day < 30; ++day) {
        Leap(kSecondsPerDay);
        // Sends back the amount from the reply, so the reply and the row's cell must agree on
        // every day.
        ASSERT_EQ(Change(client->Ask<C2S_daily_check_in, S2C_daily_check_in>().credit, "CheckIn", day), "");
    }
    EXPECT_EQ(Gain(), 18000) << "what the activity list promises";
    Leap(kSecondsPerDay);
    EXPECT_EQ(client->ErrorOf<C2S_daily_check_in>(), "CHECK-IN FINISHED");
}

TEST_F(CreditTest, ACheckInThatWasNeverCollectedIsPaidAtTheNextStart) {
    const int before = client->login.basic->credit;
    // The check-in is made but its change is never sent, which leaves 200 owed.
    ASSERT_EQ(client->ErrorOf<C2S_daily_check_in>(), "");
    const auto identity = Make<CryptInfo>(CryptInfo{.uid = client->login.uid});
    EXPECT_EQ(
        (client->Ask<C2S_reg_login, S2C_reg_login>({.crypt_info = identity, .relogin = true}).basic->credit),
        before)
        << "after a lost connection the pop-up is still there";

    // Unlike the login above, this one pays the 200, so the late request for it finds nothing left
    // to earn.
    RestartServer();
    EXPECT_EQ(Change(200, "CheckIn", 0), "NOT EARNED");
    EXPECT_EQ(client->login.basic->credit, before + 200);
}

TEST_F(CreditTest, AChangeMustMatchItsTableCell) {
    // Without this check-in the answer could be "NOT EARNED", which would hide whether the cell
    // was compared.
    ASSERT_EQ(client->ErrorOf<C2S_daily_check_in>(), "");
    // Rows -1 and 30 lie just outside the rows 0 to 29. INT_MIN has no positive counterpart in an
    // int, and the last request names no cell at all.
    for (const std::string& error :
         {Change(201, "CheckIn", 0), Change(1, "CheckIn", 0, "id"), Change(200, "CheckIn", -1),
          Change(200, "CheckIn", 30), Change(200, "CheckIn", "0"), Change(200, "Nothing", 0),
          Change(100, "Card", 0), Change(INT_MIN, "CheckIn", 0),
          client->ErrorOf<C2S_update_credit>({.change = 200, .from = "CheckIn"})}) {
        EXPECT_EQ(error, "NOT JUSTIFIED");
    }
    EXPECT_EQ(Gain(), 0);
}

TEST_F(CreditTest, ASpendMayTakeTheWholeBalanceAndNoMore) {
    Edit(client, [](Player player) { player.State<Account>().credit = 200; });
    // Row 1 does hold 250, so only the balance of 200 stands in the way. A spend needs no check-in
    // before it, but its amount still comes from a cell.
    EXPECT_EQ(Change(-250, "CheckIn", 1), "NOT ENOUGH DIAMONDS");
    EXPECT_EQ(Change(-200, "CheckIn", 0), "");
    EXPECT_EQ(client->GetBasic().credit, 0);
}

TEST_F(CreditTest, ATaskPaysOnceADayAndAnAchievementOnce) {
    constexpr int kOneVideoToday = 0, kFiveVideosEver = 5, kOneFriend = 10, kPhone = 14;
    EXPECT_EQ(Change(100, "Task", kOneVideoToday), "NOT EARNED");

    // These are the client's own claims. The server takes its word for videos, but not for friends
    // or the phone.
    const Json counters = Json::Members{{"Watch_N_videos", 5}, {"Invite_N_Friends", 5}, {"Binding_phone", 1}};
    client->Send<C2S_preferences>({{"daily", counters}, {"life", counters}});
    EXPECT_EQ(Change(100, "Task", kOneVideoToday), "");
    EXPECT_EQ(Change(300, "Task", kFiveVideosEver), "");
    EXPECT_EQ(Change(500, "Task", kOneFriend), "NOT EARNED") << "the server knows better";
    EXPECT_EQ(Change(500, "Task", kPhone), "NOT EARNED");

    // The date is the client's word too. The same day, an earlier and a later one open nothing
    // while the server's clock stands.
    for (const char* date : {"20240515", "20240514", "20240601"}) {
        client->Send<C2S_preferences>({{"date", date}});
        EXPECT_EQ(Change(100, "Task", kOneVideoToday), "ALREADY PAID") << date;
    }
    Leap(kSecondsPerDay);
    client->Send<C2S_preferences>({{"date", "20240516"}});
    EXPECT_EQ(Change(100, "Task", kOneVideoToday), "");
    EXPECT_EQ(Change(300, "Task", kFiveVideosEver), "ALREADY PAID");
    // 100 and 300 on the first day, and 100 again on the second.
    EXPECT_EQ(Gain(), 500);
}

TEST_F(CreditTest, AClaimedTaskThatWasNeverCollectedIsPaidAtTheNextStartIfEarned) {
    constexpr int kOneVideoToday = 0, kFiveVideosEver = 5;
    const int before = client->login.basic->credit;
    const Json tier = Json::Members{{"c", 2}, {"get", 0}};
    // One video today meets the daily tier of 1 but not that of 3, though both are marked alike.
    // Five videos ever meet the achievement's tier of 5.
    client->Send<C2S_preferences>(
        {{"daily", Json::Members{{"Watch_N_videos", 1}}},
         {"life", Json::Members{{"Watch_N_videos", 5}}},
         {"claim_dailytasks", Json::Members{{"Watch_N_videos", Json::Members{{"1", tier}, {"3", tier}}}}},
         {"claim_achievements", Json::Members{{"Watch_N_videos", Json::Members{{"5", tier}}}}}});
    EXPECT_EQ(Change(300, "Task", kFiveVideosEver), "");
    const auto identity = Make<CryptInfo>(CryptInfo{.uid = client->login.uid});
    EXPECT_EQ(
        (client->Ask<C2S_reg_login, S2C_reg_login>({.crypt_info = identity, .relogin = true}).basic->credit),
        before + 300)
        << "after a lost connection the pop-up is still there";

    RestartServer();
    EXPECT_EQ(client->login.basic->credit, before + 300 + 100) << "not the unearned tier of 3, nor one paid";
    EXPECT_EQ(Change(100, "Task", kOneVideoToday), "ALREADY PAID");
    // A second restart must not pay the same tier again.
    RestartServer();
    EXPECT_EQ(client->login.basic->credit, before + 400);
}

}  // namespace
}  // namespace server
