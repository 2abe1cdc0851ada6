/*
 * Turns diamonds and dollars into gifts and cash, and checks the refusals, the exchange rate and
 * the records that remain. Each test first sets both balances on the server and signs in with a
 * phone and an email, which every redeem request then repeats. Afterwards a single GetInfo fetches
 * the balances together with the records, so that charges and records are compared at the same
 * moment.
 */
#include "app/protocol/reward_messages.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

constexpr const char* kMobile = "15555550100";
constexpr const char* kEmail = "ann@example.com";
/// The first two gifts of the catalogue, for 5,000 and 24,000 diamonds.
constexpr int kSmallGift = 101;
constexpr int kLargerGift = 102;

class RedemptionTest : public ServerTest {
protected:
    void SetBalances(int credit, double dollars) {
        Edit(client, [&](Player player) {
            player.State<Account>().credit = credit;
            player.State<Account>().USD = dollars;
        });
    }

    // Redeem requests must name the phone given here; another one is refused as not verified.
    void SignIn() { client->Send<C2S_set_personal>({.mobile = kMobile, .email = kEmail}); }
};

TEST_F(RedemptionTest, RefusesWhatIsNotEarnedAndChargesNothingForIt) {
    // 6000 diamonds pay for the small gift but not the larger one, and 2 dollars are less than the
    // 5 asked for below. Each request therefore has one reason to be refused.
    SetBalances(6000, 2);
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({kSmallGift, kEmail, kMobile}), "NOT SIGNED IN");
    SignIn();
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({kSmallGift, kEmail, "1"}), "PHONE NOT VERIFIED");
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({kSmallGift, "ann@", kMobile}), "EMAIL NOT RIGHT");
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({7, kEmail, kMobile}), "NO SUCH GIFT");
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({kLargerGift, kEmail, kMobile}), "NOT ENOUGH DIAMONDS");
    EXPECT_EQ(client->ErrorOf<C2S_redeem_cash>({5, kEmail, kMobile}), "NOT ENOUGH CASH");
    // Half a dollar is within the balance and 1e300 far beyond it, yet both get the same answer:
    // the amount is checked before the balance.
    for (const double amount : {-1.0, 0.5, 1e300})
        EXPECT_EQ(client->ErrorOf<C2S_redeem_cash>({amount, kEmail, kMobile}), "BAD AMOUNT");
    // Subtracting a negative amount would add diamonds, so it must be refused and not counted as
    // affordable.
    EXPECT_EQ(client->ErrorOf<C2S_credit2USD>({-5000}), "BAD AMOUNT");
    EXPECT_EQ(client->ErrorOf<C2S_credit2USD>({10000}), "NOT ENOUGH DIAMONDS");

    // The two requests that follow could be paid from the balances, so only the switch can refuse
    // them.
    Edit(client, [](Player player) { player.State<Account>().gifts_switch = false; });
    EXPECT_EQ(client->ErrorOf<C2S_credit2USD>({5000}), "FUNCTION NOT OPEN");
    EXPECT_EQ(client->ErrorOf<C2S_redeem_cash>({1, kEmail, kMobile}), "FUNCTION NOT OPEN");

    const S2C_info_data info = client->GetInfo({"basic", "personal", "gifts", "redeem_cashes"});
    EXPECT_EQ(info.basic->credit, 6000);
    EXPECT_EQ(info.basic->USD, 2);
    EXPECT_EQ(info.personal->redeem_cnt, 0);
    EXPECT_TRUE(info.gifts->empty());
    EXPECT_TRUE(info.redeem_cashes->empty());
}

TEST_F(RedemptionTest, ACashOutIsAskedInLocalMoneyAndPaidInDollarsAtTheRate) {
    server->Edit([](World& world) { world.data.conf->redeem_cash->USD_rate = 10.5; });
    // 1.2 dollars are 12.60 in local money: enough for 10.50, though not for 10.50 dollars.
    SetBalances(0, 1.2);
    SignIn();
    // 13 in local money is about 1.24 dollars at this rate, just over the 1.2 held. The 10.50
    // below is exactly 1 dollar and leaves 0.2.
    EXPECT_EQ(client->ErrorOf<C2S_redeem_cash>({13, kEmail, kMobile}), "NOT ENOUGH CASH");
    EXPECT_EQ(client->ErrorOf<C2S_redeem_cash>({10.5, kEmail, kMobile}), "");

    const S2C_info_data info = client->GetInfo({"basic", "redeem_cashes"});
    EXPECT_NEAR(info.basic->USD, 0.2, 1e-9);
    ASSERT_EQ(info.redeem_cashes->size(), 1);
    // The record keeps the amount as it was asked, so it compares exactly. The dollars come from a
    // calculation in floating point and need a tolerance.
    EXPECT_EQ(info.redeem_cashes->at(0)->amount, 10.5);
    EXPECT_NEAR(info.redeem_cashes->at(0)->USD, 1, 1e-9);
}

TEST_F(RedemptionTest, RecordsAreKeptNewestFirstAndSucceedAfterThreeDays) {
    // Exactly the price of both gifts, 5,000 and 24,000: a balance equal to the price must be
    // enough, and 0 must remain.
    SetBalances(29000, 0);
    SignIn();
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({kSmallGift, kEmail, kMobile}), "");
    // Only the first record is three days old when the list is read. The restart shows that both
    // it and the sign-in are stored, as SignIn is not called again.
    Leap(3 * kSecondsPerDay);
    RestartServer();
    EXPECT_EQ(client->ErrorOf<C2S_redeem>({kLargerGift, kEmail, kMobile}), "");

    const S2C_info_data info = client->GetInfo({"basic", "gifts"});
    EXPECT_EQ(info.basic->credit, 0);
    ASSERT_EQ(info.gifts->size(), 2);
    // The newest record comes first, so this is the larger gift, still pending with status 0. The
    // small one behind it has reached status 1.
    EXPECT_EQ(info.gifts->at(0)->amount, 5);
    EXPECT_EQ(info.gifts->at(0)->status, 0);
    EXPECT_EQ(info.gifts->at(1)->status, 1);
}

}  // namespace
}  // namespace server
