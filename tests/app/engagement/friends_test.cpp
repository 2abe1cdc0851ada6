/*
 * Plays the friends features against the local server: entering a referral code, passing on the
 * player's own code, waking a friend for a reward and showing the friend list. The tests drive the
 * views by taps and pushed messages, then compare the shown texts with the requests and host calls
 * that came of them. EnterCode has to succeed before Collect, since the accepted code opens the
 * big win that Collect closes. One test adds a second client, which takes the part of the invited
 * friend.
 */
#include <gmock/gmock.h>

#include "app/protocol/reward_messages.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/text_input.h"
#include "server/world.h"
#include "tests/support/game_test.h"
#include "tests/support/test_client.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class FriendsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    void EnterCode(const std::string& code) {
        // The field may still hold an earlier try, such as the WRONG and the L below, so it is
        // emptied before the new code is typed.
        Find("ReferralCodeUI/textp_InputCode").Cast<TextInput>()->SetText("");
        Type("ReferralCodeUI/textp_InputCode", code);
        Tap("ReferralCodeUI/btn_inviteGo");
    }

    /// Collects the big win, and returns what the currency bar shows afterwards.
    std::string Collect() {
        Tap("HugeWinUI/com_reward/btn_get");
        AwaitClosed("HugeWinUI");
        // The bar is read a second after the view has closed, so that it has time to reach the new
        // amount.
        Step(1);
        return Text("BasicInfoUI/com_Info/text_diamond");
    }
};

TEST_F(FriendsTest, ANewPlayerIsAskedForACodeUntilARightOneHasPaid) {
    QuitGame();
    // Taken off the greetings between two runs, the view is left open by the next launch for the
    // test to handle.
    std::erase(options.greetings, "ReferralCodeUI");
    Launch();
    AwaitView("ReferralCodeUI", 30);
    AwaitClosed("LoadingUI");
    EXPECT_EQ(Text("ReferralCodeUI/text_invateRewards"), "+ 1000");
    // An empty code is refused on the spot: the error shows and no request leaves the client.
    Tap("ReferralCodeUI/btn_inviteGo");
    EXPECT_TRUE(IsVisible("ReferralCodeUI/text_err"));
    EXPECT_THAT(Requests("C2S_invited"), IsEmpty());
    Tap("ReferralCodeUI/btn_close");

    Open(UICtrlMsg::C_OpenInviteUI);
    Tap("InviteUI/btn_beinvited");
    EnterCode("WRONG");
    EXPECT_TRUE(IsVisible("ReferralCodeUI/text_err"));
    // One typed letter is enough to hide the error of the former try.
    Type("ReferralCodeUI/textp_InputCode", "L");
    EXPECT_FALSE(IsVisible("ReferralCodeUI/text_err"));
    EnterCode("LUCKY7");
    EXPECT_FALSE(IsOpen("ReferralCodeUI"));
    EXPECT_FALSE(IsEnabled("InviteUI/btn_beinvited"));
    EXPECT_THAT(TakeEvents(), Contains("invite_ui_invite_link_input_success"));
    EXPECT_EQ(Collect(), "2000");

    QuitGame();
    Launch();
    // The wait is expected to run out: ten seconds pass and the question does not come back.
    EXPECT_FALSE(StepUntil([this] { return IsOpen("ReferralCodeUI"); }, 10));
    EXPECT_TRUE(IsOpen("MainUI"));
}

TEST_F(FriendsTest, AnotherClientFollowsTheInvitationAndBroadcasts) {
    Open(UICtrlMsg::C_OpenInviteUI);
    const std::string code = Text("InviteUI/btn_invitationCode/text_invitationCode");
    // Earlier calls are dropped here, so the three matches below belong to the three taps: the
    // copied code, the copied link and the share sheet.
    TakeHostCalls();
    Tap("InviteUI/btn_invitationCode/btn_copy");
    Tap("InviteUI/btn_invitationLink");
    Tap("InviteUI/btn_shareInvited");
    const std::vector<std::string> calls = TakeHostCalls();
    EXPECT_THAT(calls, IsSupersetOf({"copy " + code + " copy code succeed!",
                                     "copy https://pelmora.example/join/" + code + " copy link succeed!"}));
    EXPECT_THAT(calls, Contains(HasSubstr(code)).Times(3));

    const auto guest = Make<server::TestClient>();
    guest->Connect(Server().Url());
    guest->LogIn();
    // A nick with markup and a placeholder, which the friend list at the end has to show
    // unchanged.
    guest->Ask<C2S_set_personal, S2C_set_personal>({.nick = "[color=#ff0000]{0}"});
    guest->Ask<C2S_invited, S2C_invited>({.code = code});
    guest->Send<C2S_broadcast>({Make<BroadcastMsg>(BroadcastMsg{.def = "Check In/Ann"})});
    AwaitView("BroadcastUI");
    EXPECT_EQ(Text("BroadcastUI/com_broad/text_broadcast1"), "Congratulations on Ann get $1 cash gift");
    EXPECT_EQ(Text("InviteUI/text_friendNumber"), "1");
    EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "$0.50");
    EXPECT_EQ(CommonGlobal::Instance()->Cash(), 0.5);

    CommonGlobal::Instance()->SendBroadcastToSever("Welcome!");
    // One broadcast stands ahead of the awaited one in what the guest has received, so it is taken
    // and dropped.
    guest->Take<S2C_broadcast>();
    EXPECT_EQ(guest->Take<S2C_broadcast>().msg->def.Str(), "Welcome!");

    // With the gift switch off the rewards are shown in diamonds: three friends at 1000 make the
    // 3000 below.
    PushInfo(R"("basic": {"gifts_switch": false}, "invite_wakeup": {"summary": {"count": 3}})",
             kSettleSeconds);
    EXPECT_EQ(Text("InviteUI/com_invitedStatus/text_diamondsNumber"), "1000");
    EXPECT_EQ(Text("InviteUI/text_invatationRewards"), "3000");

    Tap("InviteUI/btn_wakeUp");
    EXPECT_FALSE(IsOpen("InviteUI"));
    EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_playerName"), "[color=#ff0000]{0}");
}

TEST_F(FriendsTest, AVideoWakesASimulatedFriendAndCollects) {
    Open(UICtrlMsg::C_OpenReferralCodeUI);
    EnterCode("LUCKY7");
    Collect();
    Open(UICtrlMsg::C_OpenWakeUpUI);
    EXPECT_FALSE(IsEnabled("WakeUpUI/btn_free"));
    Tap("WakeUpUI/btn_needHelp");
    Tap("WakeUpRuleUI/btn_close");

    SkipTime(20);
    Step(2);
    EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_playerName"), "Mia");
    EXPECT_EQ(Text("WakeUpUI/text_activedNumber"), "1");

    // A video that is closed early must not send the wake-up request.
    SetAdMode(AdMode::Closed);
    Tap("WakeUpUI/btn_free");
    Step(1);
    EXPECT_THAT(Requests("C2S_invite_wakeup"), IsEmpty());

    SetAdMode(AdMode::Rewarded);
    // The refusal hits the collecting and not the waking. The reward must stay open, so that the
    // next tap can still bring it.
    AddFault({.request = "C2S_invite_wakeup_collect", .error = "BUSY"});
    Tap("WakeUpUI/btn_free");
    Step(1);
    EXPECT_FALSE(IsOpen("HugeWinUI"));

    Tap("WakeUpUI/btn_free");
    AwaitView("HugeWinUI");
    EXPECT_EQ(Text("HugeWinUI/com_reward/text_count"), "×200");
    // The accepted code leaves the bar at 2000, and the 200 of this win come on top.
    EXPECT_EQ(Collect(), "2200");
    EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_total"), "200");
    EXPECT_FALSE(IsEnabled("WakeUpUI/btn_free"));
}

TEST_F(FriendsTest, TheFriendListTakesIncompleteRowsAndIgnoresALateHead) {
    std::string head;
    Server().Edit([&](server::World& world) { head = world.SimulatedPlayers().at(0).HeadUrl(); });
    Open(UICtrlMsg::C_OpenWakeUpUI);
    // The first list is replaced while its head downloads.
    Server().PushText(R"({"type": "S2C_info", "data": {"rank_commision": [{"icon": ")" + head + R"("}]}})");
    PushInfo(R"("invite_wakeup": {}, "rank_commision": [
        {"nick": "Ann", "pending_commission": {"a": 2147483647, "b": 15}}, {"nick": "Bob"}, null])",
             kSettleSeconds);

    EXPECT_THAT(Server().GetJournal().downloads, SizeIs(1));
    // Ann's row names no icon, so it keeps the default head. The picture requested for the
    // replaced row, which did start to download, must not land here.
    EXPECT_EQ(Find("WakeUpUI/list_friendList/0/gld_head").Cast<Loader>()->URL(),
              CommonGlobal::Instance()->GetDefaultHead());
    // 2147483647 + 15 is more than a 32-bit int can hold, so the sum needs a wider type. Bob, who
    // has no commissions, shows 0, and the null row does no harm.
    EXPECT_EQ(Text("WakeUpUI/list_friendList/0/text_pending"), "2147483662");
    EXPECT_EQ(Text("WakeUpUI/list_friendList/1/text_pending"), "0");
    EXPECT_EQ(Text("WakeUpUI/text_allFriends"), "0");
}

}  // namespace
}  // namespace ProjectApp
