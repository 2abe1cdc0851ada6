/*
 * Sends the running game the reports that its host would send, each a name and a payload, and
 * checks what the client makes of them. The fixture starts a game for each test. What follows is
 * read from the client's own data or from the recorded requests.
 */
#include "app/protocol/account_messages.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "platform/host/desktop_host.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

class HostCallbacksTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }
};

TEST_F(HostCallbacksTest, OnlyASuccessfulSignInChangesTheProfileAndItKeepsWhatItDoesNotBring) {
    const Ref<S2C_info_data> info = CommonGlobal::Instance()->InfoData();
    *info->personal = {
        .mobile = "555", .invited = 1, .redeem_cnt = 2, .nick = "Old", .redeem_email = "a@b.c"};
    // Counted first, as the game may already have sent such requests; the refused sign-in and the
    // empty mobile number below must add none.
    const size_t sentBefore = Requests("C2S_set_personal").size();

    Open(UICtrlMsg::C_OpenLoginUI);
    HostReports("onLoginBindToken", R"({"isSuccess":false,"nick":"Eve","email":"eve@example.com"})");
    HostReports("onAccountKitMobile", "");
    EXPECT_FALSE(IsOpen("LoginUI"));
    EXPECT_EQ(info->personal->nick.Str(), "Old");
    EXPECT_EQ(Requests("C2S_set_personal").size(), sentBefore);

    HostReports("onLoginBindToken", R"({"isSuccess":true,"nick":"Ann","email":"ann@example.com"})");
    EXPECT_EQ(info->personal->invited, 1);
    EXPECT_EQ(info->personal->redeem_cnt, 2);
    EXPECT_EQ(info->personal->redeem_email.Str(), "a@b.c");
    const Json sent = Requests("C2S_set_personal").back();
    EXPECT_EQ(sent["nick"].AsString(), "Ann");
    EXPECT_EQ(sent["mobile"].AsString(), "555");
    EXPECT_EQ(sent["firebase_token"].AsString(), "desktop-test-token");
}

TEST_F(HostCallbacksTest, RewardedVideosAndAllSharesCountTowardsTheirTasks) {
    HostReports("onVideoAdRewarded", "house");
    HostReports("onVideoAdClosed", "house");
    HostReports("shareSuccess", "true");
    HostReports("shareSuccess", "false");
    // The second share is reported as "false" and still counts, so two reports give 2. Closing the
    // video adds nothing to the 1 of its reward.
    const Json life = ToJson(PreferencesMgr::Instance()->preferences)["life"];
    EXPECT_EQ(life["Watch_N_videos"].AsInt(), 1);
    EXPECT_EQ(life["Have_N_share"].AsInt(), 2);
}

}  // namespace
}  // namespace ProjectApp
