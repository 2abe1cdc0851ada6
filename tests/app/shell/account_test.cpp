/*
 * Checks how account state moves between the game and a test server: local preference changes
 * going out in batches, pushed replies coming in, and diamonds being spent or exchanged.
 * AccountTest starts the game and then empties the server's journal, so a test reads requests made
 * after the launch. Step lengths matter, since a tenth of a second suffices for a message sent at
 * once while a batch takes longer. The email check at the end runs without a game.
 */
#include <gmock/gmock.h>

#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/check_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "app/shell/tables/common_tables.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/net/big_integer.h"
#include "platform/engine/input.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AccountTest : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        // Lets the requests of the launch arrive before the journal is cleared; otherwise they
        // could turn up among those of the test.
        Step(1);
        Server().GetJournal().requests.clear();
    }

    // Returns the messages as JSON text in the order sent, so comparisons also cover the order of
    // keys and the way numbers are written.
    std::vector<std::string> SentPreferences() {
        std::vector<std::string> sent;
        for (const Json& data : Requests("C2S_preferences")) sent.push_back(data.Dump());
        return sent;
    }

    // The short step gives the game time to take in the reply before the test looks at the result.
    void Push(std::string_view reply) {
        Server().PushText(reply);
        Step(0.1);
    }

    static Ref<PreferencesMgr> Prefs() { return PreferencesMgr::Instance(); }
};

TEST_F(AccountTest, ChangesAreAnnouncedBatchedAndFoundAgainAfterARestart) {
    std::vector<int> heard;
    const auto hear = [&](const Ref<ChangeValue<int>>& change) {
        heard = {change->oldValue, change->newValue};
    };
    PreferencesDispatcher<int>::Instance()->AddListener(PreferencesMsg::level, {ProcessOwner(), hear});

    Prefs()->SetLevel(4);
    // Setting the same value again must stay silent: an announcement would replace the recorded 0
    // and 4 by 4 and 4.
    Prefs()->SetLevel(4);
    Prefs()->SetCoin(1);
    Prefs()->SetCoin(2);
    Prefs()->Set_Coin("123456789012345678901234567890");
    Step(0.1);
    EXPECT_THAT(heard, ElementsAre(0, 4));
    EXPECT_THAT(SentPreferences(), ElementsAre(R"({"level":4})"));

    Step(5);
    // The level went out first, and the coins follow together in one message. The 1 was
    // overwritten before the batch left, so only 2 is sent. The thirty-digit amount travels as a
    // string, which keeps all its digits.
    EXPECT_EQ(SentPreferences().at(1), R"({"coin":2.0,"_coin":"123456789012345678901234567890"})");

    // The restart follows at once, leaving no time for a batch, so the value survives only if
    // quitting sends it.
    Prefs()->SetAcc_coin(9);
    RestartGame();
    EXPECT_EQ(Prefs()->Level(), 4);
    EXPECT_EQ(Prefs()->Acc_coin(), 9) << "the quit flushes";
    EXPECT_EQ(Prefs()->GameStartCount(), 2);
}

// A change made while disconnected is kept, not lost, and goes out once the reconnect view has
// closed.
TEST_F(AccountTest, ChangesMadeOfflineGoOutAfterTheNextLogin) {
    Server().CloseConnections();
    AwaitView("ReconnectUI");
    Prefs()->SetExp(7);
    Step(0.1);
    EXPECT_THAT(SentPreferences(), IsEmpty());

    AwaitClosed("ReconnectUI");
    EXPECT_THAT(SentPreferences(), ElementsAre(R"({"exp":7})"));
}

TEST_F(AccountTest, TheHomeKeySendsWhatARefusedSendHeldBack) {
    // Clearing the flag makes the send be refused although the connection is intact. Setting it
    // back sends nothing by itself; the home key does that.
    AppGlobal::Get().IsLoginSucceed = false;
    Prefs()->SetExp(7);
    Step(0.1);
    AppGlobal::Get().IsLoginSucceed = true;
    PressKey(Key::Home);
    EXPECT_THAT(SentPreferences(), ElementsAre(R"({"exp":7})"));
}

// The first reply sets the dollars and the second the credit, each leaving the other's value
// alone. The two with an error must be ignored in spite of their data, or the credit would end at
// 1 or 0. The switch is already on, so receiving true is no change; only the later false is
// counted.
TEST_F(AccountTest, AReplyChangesOnlyWhatItCarries) {
    const Ref<InfoModel> info = ModuleMgr::Instance()->GetModel<InfoModel>();
    int switchChanges = 0;
    CtrlDispatcher::Instance()->AddListener(CtrlMsg::Module_GiftSwitchChange,
                                            {ProcessOwner(), [&] { ++switchChanges; }});

    Push(R"({"type":"S2C_info","data":{"basic":{"USD":2.5,"gifts_switch":true}}})");
    Push(R"({"type":"S2C_info","data":{"basic":{"credit":77}}})");
    Push(R"({"type":"S2C_info","err":"NO","data":{"basic":{"credit":1,"USD":1}}})");
    Push(R"({"type":"S2C_update_credit","err":"NO","data":{"credit":0}})");

    EXPECT_EQ(Prefs()->credit, 77);
    EXPECT_EQ(Prefs()->USD, 2.5);
    EXPECT_EQ(info->basic()->USD, 2.5);
    EXPECT_TRUE(info->basic()->daily_scratcher);
    EXPECT_TRUE(info->invite());
    EXPECT_EQ(switchChanges, 0);

    Push(R"({"type":"S2C_info","data":{"basic":{"gifts_switch":false}}})");
    EXPECT_EQ(switchChanges, 1);
}

TEST_F(AccountTest, TheWholeBalanceCanBeSpentButNoMore) {
    const Ref<CommonVO> row = CommonVOModel::Instance()->GetVOByIndex(0);
    Prefs()->UpdateCredit(100);

    // One more than the balance is refused with a tip and sends nothing. Exactly the balance is
    // allowed, so the journal holds a single request.
    EXPECT_FALSE(CommonGlobal::Instance()->RaiseDiamondForAlone(-101, *row, "value"));
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "No Enough Diamonds!");
    EXPECT_TRUE(CommonGlobal::Instance()->RaiseDiamondForAlone(-100, *row, "value"));
    Step(0.1);
    // The source is given twice, as a joined text and as an array, both made of table, row index
    // and column.
    EXPECT_THAT(Requests("C2S_update_credit"),
                ElementsAre(Json::Parse(
                    R"({"change":-100,"from":"Common_0_value","conf_pos":["Common",0,"value"]})")));
}

TEST_F(AccountTest, AnExchangeIsOfOneFiftyOrAHundredDollars) {
    const Ref<CommonGlobal> common = CommonGlobal::Instance();
    // The step is the largest of 1, 50 and 100 that the balance covers, with 1 as the floor: even
    // an empty balance gives 1, so the result does not say that the exchange can be paid.
    const std::pair<double, int> cases[] = {{0, 1}, {49.99, 1}, {50, 50}, {99.99, 50}, {100, 100}};
    for (const auto& [dollars, expected] : cases) {
        Prefs()->UpdateCredit(TruncateToInt(dollars * common->CreaditExchangeRate()));
        EXPECT_EQ(common->RedeemUSD(), expected) << dollars;
    }
}

// Letters outside ASCII are accepted on both sides of the sign, but a symbol such as € is not. The
// domain needs a dot with something after it; doubled dots, spaces and a second @ are refused.
TEST(CheckMgr, TellsEmailAddresses) {
    const CheckMgr check;
    for (const char* good : {"a@b.c", "First.Last+tag@mail-host.example.COM", "zoë_9@почта.рф"}) {
        EXPECT_TRUE(check.IsEmail(good)) << good;
    }
    for (const char* bad :
         {"", "@b.c", "a@b", "a@b-c", "a..b@c.d", "a@b.c.", "a@b+c.d", "a b@c.d", "a@b@c.d", "€@b.c"}) {
        EXPECT_FALSE(check.IsEmail(bad)) << bad;
    }
    // A matcher that recursed once per character could exhaust the stack on a name this long.
    EXPECT_TRUE(check.IsEmail(std::string(1'000'000, 'a') + "@b.c"));
}

}  // namespace
}  // namespace ProjectApp
