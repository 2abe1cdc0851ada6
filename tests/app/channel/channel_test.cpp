/*
 * Drives the channel layer, from single `Channel::Current()` operations to ChannelMgr's ads,
 * shares, events and pushes, against a simulated host and server. A test acts on a started game,
 * lets time pass with Step where needed, and compares what reached the host, the server or the
 * answer callback. Taking the host's calls empties their log, so an exact list covers only what
 * happened since the last take.
 */
#include "app/channel/channel.h"

#include <gmock/gmock.h>

#include <set>

#include "app/channel/channel_mgr.h"
#include "app/protocol/session_messages.h"
#include "app/shell/common/common_global.h"
#include "app/shell/login/login_model.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "tests/support/game_test.h"

using namespace ProjectApp;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChannelTest : public GameTest {
protected:
    // The calls made while the game starts are thrown away, so that the tests can compare complete
    // lists.
    void SetUp() override {
        StartGame();
        TakeHostCalls();
    }

    static Ref<ChannelMgr> Manager() { return ChannelMgr::Instance(); }
    static Ref<LoginModel> Login() { return ModuleMgr::Instance()->GetModel<LoginModel>(); }

    std::vector<bool> answers_;
    // Declared before `answer_`, whose initializer uses it: members are initialized in the order
    // of declaration.
    Ref<Object> owner_ = Make<Object>();
    Action<bool> answer_{owner_, [this](bool result) { answers_.push_back(result); }};
};

/// Passes for a number or a text.
struct AnyArgument {
    operator int() const { return 7; }
    operator std::string() const { return "{}"; }
};

// Deduces the parameter types from the method pointer and converts one AnyArgument to each, so no
// arguments are listed by hand. A const or overloaded method would not match this form.
template <class Result, class... Args>
void CallOne(Result (BaseChannel::*method)(Args...)) {
    (*Channel::Current().*method)(static_cast<Args>(AnyArgument())...);
}

template <class... Methods>
void CallEach(Methods... methods) {
    (CallOne(methods), ...);
}

TEST_F(ChannelTest, TheHostAnswersEachOfTheOperationsUnderItsOwnName) {
    using C = BaseChannel;
    CallEach(&C::lang, &C::dev_fac, &C::sdk_int, &C::dev_model, &C::isRoot, &C::isProxy, &C::isVPN, &C::pg,
             &C::ver_code, &C::ver, &C::os_ver, &C::channel, &C::imsi, &C::aid, &C::umid, &C::hash, &C::debug,
             &C::network, &C::getFirebaseToken, &C::firebaseIsLogin, &C::getAdWords, &C::clearAdWords,
             &C::firebaseSignOut, &C::accountKitTokenCheck, &C::facebookLogin, &C::googleLogin, &C::sendUID,
             &C::directorInitSuccess, &C::hideSplashPage, &C::feedback, &C::copy, &C::share, &C::toast,
             &C::openAppInGooglePlay, &C::updateApp, &C::setAdConfig, &C::setAdLimitConfig,
             &C::setIntstitlAdInterval, &C::preLoadInterstitialAd, &C::isPreLoadIntersititialAd,
             &C::showInterstitialAd, &C::preLoadVideoAd, &C::isPreLoadVideoAdSuccess, &C::showVideoAd,
             &C::showBannerAdView, &C::hideBannerAdView, &C::openFyber, &C::openIronsource, &C::openTayjor,
             &C::clickSubscribeBtn, &C::queryPurchaseHistory, &C::openAppInGooglePlayByPg, &C::openWebPage,
             &C::checkAppInstalled, &C::openApp, &C::onEvent, &C::onEventParam, &C::onEventValue,
             &C::onProfileSignIn, &C::setPlayerLevel, &C::startLevel, &C::finishLevel, &C::failLevel);
    Step(1);

    // 63 methods are passed above, one call each, so two that reported the same name would leave
    // the set short. A new operation has to be added both to that list and to this count.
    std::set<std::string> operations;
    for (const HostCall& call : Host().TakeCalls()) operations.insert(call.operation);
    EXPECT_EQ(operations.size(), 63);

    Channel::Current()->setAdConfig("");
    Channel::Current()->setAdLimitConfig("");
    EXPECT_THAT(TakeHostCalls(), IsEmpty());
}

TEST_F(ChannelTest, TheHostsDebugFlagPicksTheChannelType) {
    EXPECT_EQ(AppConst::Get().ChannelType, ChannelType::NetRelease);
    options.isDebug = true;
    RestartGame();
    EXPECT_EQ(AppConst::Get().ChannelType, ChannelType::LocalDebug);
    EXPECT_TRUE(AppConst::Get().IsDebugVersion);
}

TEST_F(ChannelTest, AVideoAnswersOnceHoweverItEnds) {
    const auto watch = [this](AdMode mode) {
        SetAdMode(mode);
        Manager()->ShowVideoAd(answer_);
        EXPECT_TRUE(IsOpen("GameLoadingUI"));
        Step(1);
        EXPECT_FALSE(IsOpen("GameLoadingUI"));
        const std::vector<std::string> calls = TakeHostCalls();
        // Leaves out the first two calls and returns the rest. At least two must have been made,
        // or the range would be invalid.
        return std::vector(calls.begin() + 2, calls.end());
    };
    EXPECT_THAT(watch(AdMode::Rewarded),
                ElementsAre("onEvent new_user_video_ad_play", "onEvent new_user_video_ad_complete"));
    Login()->isNewUser = false;
    EXPECT_THAT(watch(AdMode::Closed), ElementsAre("onEvent video_ad_play"));
    EXPECT_THAT(watch(AdMode::Failed),
                ElementsAre("onEvent video_ad_play", "toast Watching video failed, Please try again.",
                            "preLoadVideoAd RewardVideo_fs_mediation"));
    EXPECT_THAT(answers_, ElementsAre(true, false, false));
}

TEST_F(ChannelTest, AVideoThatIsNotLoadedIsRefusedAtOnceAndLoadedForTheNextTry) {
    Host().isVideoLoaded = false;
    Manager()->ShowVideoAd(answer_);
    EXPECT_THAT(answers_, ElementsAre(false));
    EXPECT_FALSE(IsOpen("GameLoadingUI"));
    EXPECT_THAT(TakeHostCalls(), ElementsAre("isPreLoadVideoAdSuccess RewardVideo_fs_mediation",
                                             "preLoadVideoAd RewardVideo_fs_mediation",
                                             "toast Watch video loading, Please try again."));

    // Nothing here sets `isVideoLoaded` again: the preload asked for by the refused try is what
    // lets this one succeed.
    Manager()->ShowVideoAd(answer_);
    Step(1);
    EXPECT_THAT(answers_, ElementsAre(false, true));
}

TEST_F(ChannelTest, AVipIsSparedTheInterstitialsUntilTheSubscriptionEnds) {
    const int now = static_cast<int>(DateTimeMgr::Instance()->GetServerCurrTimestamp());
    Basic& basic = *Login()->loginData->basic;
    // With IDP at 100 the last request below succeeds, so the refusal before it can only come from
    // the subscription.
    basic.IDP = 100;
    // An item that expires in the current second still counts; one second later it does not.
    basic.IAP_items = MakeList<Ref<IAP_Item>>({Make<IAP_Item>(IAP_Item{.id = "vip", .expire_time = now})});
    EXPECT_FALSE(CommonGlobal::Instance()->ShowInterstitialAd(0, answer_));

    Step(1);
    EXPECT_TRUE(CommonGlobal::Instance()->ShowInterstitialAd(0, answer_));
    Step(1);
    EXPECT_THAT(answers_, ElementsAre(false, true));
}

TEST_F(ChannelTest, ALoginWithoutBasicsOrLinksStillAnswersAndShares) {
    // With both parts null, the interstitial has to answer false and the share still has to be
    // reported.
    Login()->loginData->basic = nullptr;
    Login()->loginData->conf->share_links = nullptr;
    Manager()->ShowClosePanelInterstitialAd(answer_);
    Manager()->Share("AB12", false);
    EXPECT_THAT(answers_, ElementsAre(false));
    EXPECT_THAT(TakeEvents(), ElementsAre("new_user_share"));
}

TEST_F(ChannelTest, AnInterstitialIsDrawnForOnceAndItsCallbackMayAskForTheNext) {
    Login()->loginData->basic->IDP = 0;
    Manager()->ShowClosePanelInterstitialAd(answer_);
    EXPECT_THAT(answers_, ElementsAre(false));
    EXPECT_THAT(TakeHostCalls(), IsEmpty());

    // Raises IDP before asking, so that this second interstitial gets through a draw of its own.
    const auto showAnother = [this] {
        Login()->loginData->basic->IDP = 100;
        Manager()->ShowGameEndInterstitialAd(answer_);
    };
    // IDP is still 0 here, so it is AlreadyWon that lets this one show. Its end runs showAnother
    // instead of `answer_`, which is why two shows add just one `true`.
    Manager()->ShowClosePanelInterstitialAd({owner_, showAnother}, ChannelMgr::ChanceDraw::AlreadyWon);
    Step(2);
    EXPECT_THAT(answers_, ElementsAre(false, true));
    EXPECT_THAT(TakeEvents(), ElementsAre("new_user_interstitial_ad_show", "new_user_interstitial_ad_show"));
}

TEST_F(ChannelTest, SharesTheCodeWithEachTargetsLink) {
    *Login()->loginData->conf->share_links = {.more = " m/", .whatsapp = " w/"};
    Manager()->Share("AB12", false);
    // The code appears twice for each target: inside this text and again after the link, as in "
    // w/AB12".
    const std::string text =
        "Everyday is Brisken! Scratcher and Free Cash Rewards In Pelmora! Now Download and Input My Referral "
        "Code: AB12 to Win Cash!";
    EXPECT_THAT(TakeHostCalls(),
                ElementsAre(R"(share {"whatsapp":")" + text + R"( w/AB12","more":")" + text + R"( m/AB12"})",
                            "onEvent new_user_share"));
}

TEST_F(ChannelTest, ATimedEventIsReportedOnceAndOnlyWithinItsLimit) {
    for (const char* key : {"quick", "slow", "dropped"}) Manager()->StartStatisticTimeEvent(key);
    Manager()->DeleteStatisticTimeEvent("dropped");
    Step(1.5);
    // 1500 ms have passed, over a limit of 1499 but within one of 1500. Ending an event also
    // forgets it, even when it was too late: the second try reports neither "slow" nor another
    // "quick".
    Manager()->EndStatisticTimeEvent("slow", 1499);
    for (const char* key : {"quick", "quick", "slow", "dropped"}) Manager()->EndStatisticTimeEvent(key, 1500);
    EXPECT_THAT(TakeHostCalls(), ElementsAre("onEventValue quick 1500"));
}

TEST_F(ChannelTest, AReferrerStaysInTheHostUntilTheServerHasIt) {
    Host().installReferrer = "campaign=spring";
    // Offline, the referrer cannot reach the server, so the host must still hold it a second
    // later.
    Host().Simulate("networkStatusChanged", "false");
    Host().Simulate("sendAdwords");
    Step(1);
    EXPECT_EQ(Host().installReferrer, "campaign=spring");

    // Until a later heartbeat is answered, the referrer may have been lost on the way.
    Host().Simulate("networkStatusChanged", "true");
    ASSERT_TRUE(StepUntil([&] { return !Requests("C2S_adwords").empty(); }));
    // Silenced as soon as the request has arrived, so that no later heartbeat is answered and the
    // referrer has to stay.
    Server().GetFaults().isSilent = true;
    EXPECT_EQ(Requests("C2S_adwords").at(0)["referrer"], "campaign=spring");
    Step(15);
    EXPECT_EQ(Host().installReferrer, "campaign=spring");

    Server().GetFaults().isSilent = false;
    Step(5);
    // The silence may have brought up the reconnect window; retry is tapped only if it has.
    if (IsOpen("ReconnectUI")) Tap("ReconnectUI/com_btnStatus/btn_retry");
    ASSERT_TRUE(StepUntil([&] { return Host().installReferrer.empty(); }, 60));
    EXPECT_EQ(Requests("C2S_adwords").back()["referrer"], "campaign=spring");
    EXPECT_GE(Requests("C2S_adwords").size(), 2u);
}

TEST_F(ChannelTest, ARepeatingPushCountsFromMidnightAndEndsAfterFifteenDays) {
    Manager()->SendPush("daily", "Come back", "", 1, 9, 30, 86400);
    Step(kSettleSeconds);
    const Json push = Requests("C2S_push").at(0);
    const DateTime start = DateTimeMgr::Instance()->GetDateTime(push["start"].AsInt());
    EXPECT_EQ(start.ToString("HH:mm:ss"), "09:30:00");
    // The end lies 14 days after midnight of the start's day, not after the start itself:
    // 1,209,600 - 32,400 - 1,800 = 1,175,400 seconds.
    EXPECT_EQ(push["end"].AsInt() - push["start"].AsInt(), 14 * 86400 - 9 * 3600 - 30 * 60);
    EXPECT_TRUE(push["title"].IsNull());
}

}  // namespace
