/*
 * Plays the redeem page, its form and the gift wallet in a running game against a test server, and
 * compares what the screen shows with the requests the server has recorded. RedeemTest supplies
 * the steps: a test prepares the account, opens a form from a card or a PayPal row, presses
 * redeem, then reads either a tip or the text inside the form. Queued faults replace, delay, drop
 * or refuse replies, so balances and faults must be in place before the press that meets them.
 * RedeemLogTest runs the same flow with the debug option on and searches the log for personal
 * data.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/protocol/account_messages.h"
#include "app/protocol/conf.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "app/ui_bindings/C503_redeem/bindings.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/host/desktop_host.h"
#include "server/world.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Paths into the view tree. A row index and a child name are appended to the list paths, so kCards
// + "/0/btn_card" is the button of the first card.
const std::string kCards = "RedeemUI/com_giftRedeem/list_giftRedeem";
const std::string kPayPalRows = "RedeemUI/com_payPalRedeem/list_payPalRedeem";
const std::string kExchange = "RedeemUI/com_cashRedeem";
const std::string kWallet = "GiftWalletUI/list_giftWalletList";
// The same address is stored by SignIn, typed by default in Press and searched for in the log, so
// these uses must stay in agreement.
constexpr const char* kEmail = "ann@example.com";

class RedeemTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Sets the balances and does not add to them, so a second call in the middle of a test
    // overrides whatever earlier exchanges left.
    void SetBalances(int credit, double dollars) {
        EditAccount([&](server::Account& account) {
            account.credit = credit;
            account.USD = dollars;
        });
    }

    // With a mobile and an address on the account, a press in the form goes straight to the
    // server; without this call it first waits for a sign-in. The whole personal record is
    // assigned, so fields not named here fall back to their defaults.
    void SignIn(const std::string& mobile) {
        EditAccount(
            [&](server::Account& account) { account.personal = {.mobile = mobile, .email = kEmail}; });
    }

    // The card index counts from zero. No tab is tapped because the page opens on the gift cards.
    void OpenGiftForm(int card = 0) {
        Open(UICtrlMsg::C_OpenRedeemUI);
        Tap(Format("{0}/{1}/btn_card", kCards, card));
    }

    // The PayPal rows lie behind the cash toggle, which therefore has to be tapped before a row.
    void OpenPayPalForm() {
        Open(UICtrlMsg::C_OpenRedeemUI);
        Tap("RedeemUI/btn_cashToggle");
        Tap(kPayPalRows + "/0");
    }

    // Called without arguments it enters a matching, well-formed pair, which passes the address
    // checks and leaves the balance, the sign-in or the server to decide.
    void Press(const std::string& email = kEmail, const std::string& retyped = kEmail) {
        Find("RedeemLoginUI/textp_email").Cast<TextInput>()->SetText(email);
        Find("RedeemLoginUI/textp_retype").Cast<TextInput>()->SetText(retyped);
        Tap("RedeemLoginUI/btn_redeem");
    }

    /// The tip on show, which is then waited out.
    std::string TakeTip() {
        // The text is read before the wait, while the tip is still open. Waiting it out keeps a
        // following call from reading this tip again in place of a new one.
        const std::string tip = Text("TipsUI/com_tipContent/text_content");
        AwaitClosed("TipsUI");
        return tip;
    }

    int RowCount(const std::string& list) const { return Find(list).Cast<List>()->ItemCount(); }
    // Reads the state as the name of the page selected in the cont_showStatus controller, so the
    // path must lead to a panel that has one.
    std::string PageOf(const std::string& path) const {
        return Find(path).Cast<Panel>()->FindController("cont_showStatus")->SelectedPage();
    }
};

TEST_F(RedeemTest, ThePageStaysShutWithoutTheGiftSwitch) {
    EditAccount([](server::Account& account) { account.gifts_switch = false; });
    Open(UICtrlMsg::C_OpenRedeemUI);
    EXPECT_EQ(TakeTip(), "Function not open");
    EXPECT_FALSE(IsOpen("RedeemUI"));
    // A page that asked first and refused afterwards would show the same tip, so the missing
    // request is checked as well.
    EXPECT_THAT(Requests("C2S_gift_list"), IsEmpty());
}

// Here 5000 diamonds make one dollar. 4999 is one short of the smallest step. 255000 allows the
// fifty dollar step, which costs 250000 and leaves 5000, and that pays for one more dollar and
// ends at 0 diamonds and 51.00.
TEST_F(RedeemTest, AnExchangeTakesTheLargestStepAndThePageFollowsBothBalances) {
    SetBalances(4999, 0);
    // The message carries the tab to open on, so it is dispatched directly and the view has to be
    // awaited separately.
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
    AwaitView("RedeemUI");
    Tap(kExchange + "/btn_redeem");
    EXPECT_EQ(TakeTip(), "NOT ENOUGH DIAMONDS");

    // The page stays open during this edit, so the next check also proves that it follows a
    // balance changed from outside.
    SetBalances(255000, 0);
    EXPECT_EQ(Text(kExchange + "/text_diamondConsume"), "250000");
    Tap(kExchange + "/btn_redeem");
    EXPECT_EQ(Text(kExchange + "/text_cash"), "50.00");
    EXPECT_EQ(Text(kExchange + "/text_obtainCash"), "1.00");
    Tap(kExchange + "/btn_redeem");
    EXPECT_EQ(Text(kExchange + "/text_cash"), "51.00");
    EXPECT_EQ(Text(kExchange + "/text_diamond"), "0");
}

TEST_F(RedeemTest, ASecondExchangeWaitsForTheFirstAnswerUntilTheConnectionIsLostOrItIsOverdue) {
    // Enough for twenty exchanges of a hundred dollars at 500000 diamonds, so a press that sends
    // nothing is not held back by the balance.
    SetBalances(10'000'000, 0);
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRedeemUI, RedeemType::cash);
    AwaitView("RedeemUI");
    ExpectEachPressWaitsForItsAnswer(kExchange + "/btn_redeem", "C2S_credit2USD");
}

TEST_F(RedeemTest, ACountryWithoutACatalogueGetsThatOfTheUSAndItIsKept) {
    CommonGlobal::Instance()->ConfData()->redeem_cash->country = "NZ";
    // The first answer is an error, which must not be taken for a missing catalogue: NZ is asked
    // for again before US is tried.
    AddFault({.request = "C2S_gift_list", .error = "BUSY"});
    for (int opening = 0; opening < 2; ++opening) {
        Open(UICtrlMsg::C_OpenRedeemUI);
        Tap("RedeemUI/btn_close");
    }
    Open(UICtrlMsg::C_OpenRedeemUI);

    std::vector<std::string> asked;
    for (const Json& request : Requests("C2S_gift_list")) asked.push_back(request["country"].AsString());
    // Three openings make three requests in all.
    EXPECT_THAT(asked, testing::ElementsAre("NZ", "NZ", "US"));
    EXPECT_GT(RowCount(kCards), 0);
    EXPECT_EQ(Text("RedeemUI/com_giftRedeem/text_country"), "US");
    Tap("RedeemUI/btn_cashToggle");
    // The fallback concerns the gift catalogue alone; the PayPal tab still names the configured
    // country.
    EXPECT_EQ(Text("RedeemUI/com_payPalRedeem/text_country"), "NZ");
}

TEST_F(RedeemTest, TheCatalogueSkipsPayPalAndGapsAndDrawsSignsAsTheyStand) {
    // The currency sign holds a closing tag and a placeholder. It has to reach the row unchanged,
    // so it must be neither read as markup nor filled in as a format.
    CommonGlobal::Instance()->ConfData()->redeem_cash->currency = "[/color]{0}";
    // Of the five entries two become cards. The null, the PayPal entry and the provider without
    // gifts are dropped, which makes Steam Wallet row 0 and Corner Shop row 1. The null gift ahead
    // of the real one must be passed over too.
    AddFault({.request = "C2S_gift_list", .replacement = R"({"type":"S2C_gift_list","data":{"gift_list":[
            null, {"provider":"PayPal","gifts":[{"id":1}]}, {"provider":"iTunes"},
            {"provider":"Steam Wallet","gifts":[null, {"id":2,"currency":"€","amount":0.5,"credit":9}]},
            {"provider":"Corner Shop","gifts":[{"id":3}]}]}})"});
    Open(UICtrlMsg::C_OpenRedeemUI);
    ASSERT_EQ(RowCount(kCards), 2);
    EXPECT_EQ(Text(kCards + "/1/provider_name"), "Corner Shop");
    // A provider that has no picture of its own is shown by its name instead of the card.
    EXPECT_FALSE(IsVisible(kCards + "/1/provider_card"));
    EXPECT_TRUE(IsVisible(kCards + "/0/provider_card"));
    EXPECT_EQ(PageOf(kCards + "/0"), "Steam Wallet");
    EXPECT_EQ(PageOf(kCards + "/0/btn_card"), "green");
    EXPECT_EQ(Text(kCards + "/0/text_cashNumber"), "0.5");
    Tap("RedeemUI/btn_cashToggle");
    EXPECT_EQ(Text(kPayPalRows + "/0/text_Paypal"), "reach [/color]{0}1.00 to cash out to paypal");
}

TEST_F(RedeemTest, AFreshAccountRedeemsBothKindsAndFindsThemInTheWallet) {
    // Exactly the price of the first card and of the first PayPal row, so both balances must end
    // at zero.
    SetBalances(5000, 1);
    OpenGiftForm();
    Type("RedeemLoginUI/textp_email", kEmail);
    Type("RedeemLoginUI/textp_retype", kEmail);
    Tap("RedeemLoginUI/btn_redeem");
    // The account has no sign-in yet, so the press is held until this button is used; the host is
    // then asked to check the phone, and the redeem follows without another press.
    Tap("RedeemLoginUI/btn_google");
    EXPECT_THAT(TakeHostCalls(), Contains(StartsWith("accountKitTokenCheck")));
    EXPECT_THAT(Text("RedeemLoginUI/text_errCode"), StartsWith("Congratulations!"));
    Tap("RedeemLoginUI/btn_close");
    Step(1);
    // After a redeem the gifts are asked for again by themselves, not the whole account.
    EXPECT_EQ(Requests("C2S_info").back()["fields"].Dump(), R"(["gifts"])");
    EXPECT_EQ(Text("RedeemUI/com_giftRedeem/text_diamond"), "0");
    EXPECT_EQ(Text("RedeemUI/btn_giftWallet"), "Amazon gift card $1");
    Tap("RedeemUI/btn_giftWallet");
    EXPECT_EQ(Text(kWallet + "/0/text_gift"), "Amazon gift card $1");
    EXPECT_THAT(Text(kWallet + "/0/text_time"), MatchesRegex("[0-9]{8}"));
    Tap("GiftWalletUI/btn_close");

    // Signed in and verified by now, so the press goes straight to the server.
    Tap("RedeemUI/btn_cashToggle");
    // The button names the latest gift of the current tab. Nothing has been cashed out yet, so it
    // shows its general label although the gift tab has a card.
    EXPECT_EQ(Text("RedeemUI/btn_giftWallet"), "GIFT WALLET");
    Tap(kPayPalRows + "/0");
    Press();
    EXPECT_THAT(Text("RedeemLoginUI/text_errCode"), StartsWith("Congratulations!"));
    Tap("RedeemLoginUI/btn_close");
    EXPECT_EQ(Text("RedeemUI/com_payPalRedeem/text_cash"), "0.00");
    Tap("RedeemUI/btn_giftWallet");
    EXPECT_EQ(Text(kWallet + "/0/text_gift"), "cash redeem$1");
    // The cash-out travels as C2S_redeem_cash, so the count for gift cards stays at one.
    EXPECT_THAT(Requests("C2S_redeem"), SizeIs(1));
}

// The cases also fix the order of the checks. A malformed address with an empty second field is
// reported as blank, so blankness is tested before form, and form before equality. The capital A
// shows that the comparison respects case. The last pair passes all of these and fails on 4999
// diamonds.
TEST_F(RedeemTest, EachCheckRefusesWithItsOwnTip) {
    SetBalances(4999, 0.97);
    SignIn("555");
    OpenGiftForm();
    const struct {
        const char *email, *retyped, *tip;
    } cases[] = {{"nonsense", "", "EMAIL IS BLANK"},
                 {"nonsense", "nonsense", "EMAIL NOT RIGHT"},
                 {kEmail, "nonsense", "EMAIL NOT EQUAL"},
                 {kEmail, "Ann@example.com", "EMAIL NOT EQUAL"},
                 {kEmail, kEmail, "NOT ENOUGH DIAMONDS"}};
    for (const auto& [email, retyped, tip] : cases) {
        Press(email, retyped);
        EXPECT_EQ(TakeTip(), tip);
    }
    Tap("RedeemLoginUI/btn_close");

    // 10.185 in hand for a price of 10.5.
    CommonGlobal::Instance()->ConfData()->redeem_cash->USD_rate = 10.5;
    OpenPayPalForm();
    Press();
    EXPECT_EQ(TakeTip(), "NOT ENOUGH CASH");
    // All of the refusals above were decided in the game, without a request.
    EXPECT_THAT(Requests("C2S_redeem"), IsEmpty());
    EXPECT_THAT(Requests("C2S_redeem_cash"), IsEmpty());
}

TEST_F(RedeemTest, ACashOutAtAnotherRateIsPricedInLocalMoney) {
    // The server and the game hold separate copies of the rate. Both are changed, because this
    // cash-out reaches the server, unlike the refused one in the test before.
    Server().Edit([](server::World& world) { world.data.conf->redeem_cash->USD_rate = 10.5; });
    CommonGlobal::Instance()->ConfData()->redeem_cash->USD_rate = 10.5;
    // 1.2 dollars are 12.60 in local money: enough for the first row's 10.50, though not for 10.50 dollars.
    SetBalances(0, 1.2);
    SignIn("555");
    OpenPayPalForm();
    Press();
    EXPECT_THAT(Text("RedeemLoginUI/text_errCode"), StartsWith("Congratulations!"));
    ASSERT_THAT(Requests("C2S_redeem_cash"), SizeIs(1));
    // The amount is sent in local money, while the account is charged in dollars: 10.5 / 10.5 = 1,
    // which leaves 1.2 - 1 = 0.2. The subtraction is not exact in binary, hence the tolerance
    // below.
    EXPECT_EQ(Requests("C2S_redeem_cash")[0]["amount"].AsDouble(), 10.5);
    double dollarsLeft = 0;
    // EditAccount serves here to read the server's balance; nothing is changed.
    EditAccount([&](server::Account& account) { dollarsLeft = account.USD; });
    EXPECT_NEAR(dollarsLeft, 0.2, 1e-9);
}

TEST_F(RedeemTest, OnlyARealSignInCarriesAWaitingPressOnAndWithTheAddressThatWasChecked) {
    SetBalances(0, 5);
    OpenPayPalForm();
    Press();
    // Neither a failed login nor a phone number that arrives without a sign-in button having been
    // tapped may release the waiting press.
    HostReports("onLoginBindToken", R"({"isSuccess":false})");
    HostReports("onAccountKitMobile", "555");
    EXPECT_THAT(TakeHostCalls(), Not(Contains(StartsWith("accountKitTokenCheck"))));
    EXPECT_THAT(Requests("C2S_redeem_cash"), IsEmpty());

    // The field is altered after the press. The request must still carry the address that passed
    // the checks, not the text now in the field.
    Find("RedeemLoginUI/textp_email").Cast<TextInput>()->SetText("changed");
    Tap("RedeemLoginUI/btn_facebook");
    HostReports("onAccountKitMobile", "555");
    ASSERT_THAT(Requests("C2S_redeem_cash"), SizeIs(1));
    EXPECT_EQ(Requests("C2S_redeem_cash")[0]["redeem_email"].AsString(), kEmail);

    // Nobody has pressed in this form.
    Tap("RedeemLoginUI/btn_close");
    OpenPayPalForm();
    HostReports("onLoginBindToken", R"({"isSuccess":true,"email":"ann@example.com"})");
    // The count is still the one from the first form, so a successful login alone sends nothing.
    EXPECT_THAT(Requests("C2S_redeem_cash"), SizeIs(1));
}

TEST_F(RedeemTest, ASecondPressIsIgnoredUntilTheAnswerComesOrTheConnectionIsLost) {
    SetBalances(50000, 0);
    SignIn("555");
    OpenGiftForm();
    // Faults are used up in order: the first redeem gets no answer at all, and the next that is
    // sent gets the error. Its markup has to appear in the form as plain characters.
    Server().GetFaults().replies = {{.request = "C2S_redeem", .isDropped = true},
                                    {.request = "C2S_redeem", .error = "[color=#ff0000]SOLD OUT"}};
    Press();
    Press();
    EXPECT_THAT(Requests("C2S_redeem"), SizeIs(1));

    Server().CloseConnections();
    // Leaves time to connect again. The third press then goes out and meets the second fault.
    Step(10);
    Press();
    EXPECT_EQ(Text("RedeemLoginUI/text_errCode"), "[color=#ff0000]SOLD OUT");
}

// The late success still counts for the account, so the wallet button names the gift, but the form
// for the second card must keep its redeem button as if nothing had happened.
TEST_F(RedeemTest, TheAnswerToAClosedFormIsNotShownInTheNextOne) {
    SetBalances(50000, 0);
    SignIn("555");
    OpenGiftForm();
    Server().GetFaults().replies = {{.request = "C2S_redeem", .delay = 3}};
    Press();
    Tap("RedeemLoginUI/btn_close");
    OpenGiftForm(1);
    Step(3);
    EXPECT_TRUE(IsVisible("RedeemLoginUI/btn_redeem"));
    EXPECT_EQ(Text("RedeemUI/btn_giftWallet"), "Amazon gift card $1");
}

TEST_F(RedeemTest, EachAnswerIsShownOnlyInTheFormThatAskedForIt) {
    SetBalances(50000, 0);
    SignIn("555");
    // The three presses follow one another closely. After 6 seconds the answers to both closed
    // forms are in while the open form still waits; its own comes at 9.
    Server().GetFaults().replies = {{.request = "C2S_redeem", .error = "FIRST", .delay = 6},
                                    {.request = "C2S_redeem", .error = "SECOND", .delay = 6},
                                    {.request = "C2S_redeem", .error = "THIRD", .delay = 9}};
    for (const int card : {0, 1}) {
        OpenGiftForm(card);
        Press();
        Tap("RedeemLoginUI/btn_close");
    }
    OpenGiftForm();
    Press();
    Step(6);
    ASSERT_THAT(Requests("C2S_redeem"), SizeIs(3));
    EXPECT_TRUE(IsVisible("RedeemLoginUI/btn_redeem"))
        << "the answers of the closed forms are not this one's";
    Step(3);
    EXPECT_EQ(Text("RedeemLoginUI/text_errCode"), "THIRD");
}

TEST_F(RedeemTest, TheLateAnswerOfAFormGivenUpOnIsShownNowhere) {
    SetBalances(50000, 0);
    SignIn("555");
    // The first press is answered after 20 seconds, but by 16 the form has given up and offers its
    // button again. The second press is made then and is due at 21. At 20 the late FIRST arrives
    // and must be ignored; at 22 SECOND must be on show.
    for (const bool isNextForm : {false, true}) {
        SCOPED_TRACE(isNextForm ? "in the next form" : "in the same form");
        Server().GetFaults().replies = {{.request = "C2S_redeem", .error = "FIRST", .delay = 20},
                                        {.request = "C2S_redeem", .error = "SECOND", .delay = 5}};
        OpenGiftForm();
        Press();
        Step(16);
        ASSERT_TRUE(IsVisible("RedeemLoginUI/btn_redeem"));
        if (isNextForm) {
            Tap("RedeemLoginUI/btn_close");
            OpenGiftForm(1);
        }
        Press();
        Step(4);
        // Visibility is tested first, since a text that is hidden does not count as shown.
        EXPECT_FALSE(IsVisible("RedeemLoginUI/text_errCode") &&
                     Text("RedeemLoginUI/text_errCode") == "FIRST");
        Step(2);
        EXPECT_EQ(Text("RedeemLoginUI/text_errCode"), "SECOND");
        Tap("RedeemLoginUI/btn_close");
    }
}

TEST_F(RedeemTest, TheWalletShowsEachStatusAndNothingForTheExchangeTab) {
    // Seven entries give six rows, because the null is skipped. The rows keep the order of the
    // list, and a status without a page of its own, here 9, falls back to processing.
    Server().PushText(R"({"type":"S2C_info","data":{"gifts":[
        null, {"status":0}, {"status":1}, {"status":-1}, {"status":-2}, {"status":2}, {"status":9}]}})");
    Open(UICtrlMsg::C_OpenRedeemUI);
    Tap("RedeemUI/btn_giftWallet");
    std::vector<std::string> pages;
    for (int row = 0; row < RowCount(kWallet); ++row)
        pages.push_back(PageOf(Format("{0}/{1}", kWallet, row)));
    EXPECT_THAT(
        pages, testing::ElementsAre("processing", "succeed", "failed", "vioaltion", "pending", "processing"));

    Tap("GiftWalletUI/btn_close");
    Tap("RedeemUI/btn_redeemToggle");
    Tap("RedeemUI/btn_giftWallet");
    EXPECT_EQ(RowCount(kWallet), 0);
}

class RedeemLogTest : public RedeemTest {
protected:
    void SetUp() override {
        // Must be set before the base class starts the game, which is launched with these options.
        options.isDebug = true;
        RedeemTest::SetUp();
    }
};

TEST_F(RedeemLogTest, TheAddressesAndThePhoneStayOutOfTheLog) {
    SetBalances(5000, 1);
    OpenGiftForm();
    Press();
    Tap("RedeemLoginUI/btn_google");
    EXPECT_THAT(Text("RedeemLoginUI/text_errCode"), StartsWith("Congratulations!"));
    Tap("RedeemLoginUI/btn_close");
    OpenPayPalForm();
    Press();
    EXPECT_THAT(Text("RedeemLoginUI/text_errCode"), StartsWith("Congratulations!"));
    Tap("RedeemLoginUI/btn_close");
    // Both reports come from the host with no form open, so the logging of incoming host messages
    // is covered too.
    HostReports("onAccountKitMobile", "15555550100");
    HostReports("onLoginBindToken",
                R"({"isSuccess":true,"email":"drummet@example.com","mobile":"15555550100"})");
    // The next login reply carries the profile.
    RestartGame();

    // Finding no address proves something only if the requests that carry them were logged at all.
    EXPECT_TRUE(Logged("SendRequest: C2S_redeem") && Logged("SendRequest: C2S_set_personal"));
    // The lines of both runs, and the file of the last.
    std::string files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder + "/Log"))
        if (file.is_regular_file()) files += ReadFile(file.path()).value();
    // An empty text would let the searches below succeed without having looked at anything.
    EXPECT_NE(files, "");
    for (const char* secret : {kEmail, "drummet@example.com", "15555550100"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
        EXPECT_EQ(files.find(secret), files.npos) << secret;
    }
}

}  // namespace
}  // namespace ProjectApp
