/*
 * Drives the big win pop-up, the flying rewards and the congratulation, and checks which callbacks
 * fire, how often and in what order. Callbacks write a line of text into one shared list, so a
 * test compares that list with the lines it expects. Prizes are opened through the dispatcher or
 * the shared helper object without the server paying anything, so the bar's figure during a flight
 * and the real balance can differ. Several tests press again, close or open another prize while
 * the first is still under way, so the number of steps between the calls matters.
 */
#include <gmock/gmock.h>

#include "app/games/huge_win/huge_win_data.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/base/format.h"
#include "platform/toolkit/panel.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kCollect = "HugeWinUI/com_reward/btn_get";
constexpr const char* kWatch = "HugeWinUI/com_reward/btn_play";
constexpr const char* kClose = "HugeWinUI/com_reward/com_bg/btn_close";

/// The big win, the flying rewards and the congratulation, over the lobby of a player with 1000 diamonds.
class PrizeScreensTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // The text is copied into the closure, since the action may run long after the caller's string
    // is gone.
    Action<> Note(const std::string& text) {
        return {owner_, [=, this] { heard.push_back(text); }};
    }

    void ShowHugeWin(RewardType type, double amount, AdsType ad) {
        // The amount goes into each line, so a result can be traced to its prize: 1500, collected
        // with success, gives "1500 collect True".
        const auto noteResult = [&](const char* path) -> Action<bool> {
            // The outer closure captures by reference, as it is used up within this method. This
            // inner one copies the amount and the path, because it runs after the method has
            // returned.
            return {owner_, [=, this](bool ok) { heard.push_back(Format("{0} {1} {2}", amount, path, ok)); }};
        };
        UICtrlDispatcher::Instance()->Dispatch(
            UICtrlMsg::HugeWinUI_Open,
            Make<HugeWinData>(type, amount, ad, noteResult("video"), noteResult("collect"), Note("close")));
        Step(kSettleSeconds);
    }

    std::string Balance() { return Text("BasicInfoUI/com_Info/text_diamond"); }

    // Filled in the order in which the callbacks run; a callback that fires twice leaves two
    // entries.
    std::vector<std::string> heard;

private:
    // The actions are bound to this object, so the fixture keeps it alive for the length of the
    // test.
    Ref<Object> owner_ = Make<Object>();
};

TEST_F(PrizeScreensTest, CollectingFliesTheDiamondsAndReportsOnceHoweverOftenItIsPressed) {
    ShowHugeWin(RewardType::diamond, 1500, AdsType::Null);
    // Opened over the first prize. The text below must still say 1500, and no line for 7 may turn
    // up.
    ShowHugeWin(RewardType::diamond, 7, AdsType::Null);
    EXPECT_EQ(Text("HugeWinUI/com_reward/text_content"), "You have Won 1500 Diamonds");
    EXPECT_FALSE(IsVisible(kWatch));

    // The buttons are kept by reference so that they can still be pressed after the pop-up has
    // closed.
    const Ref<Widget> collect = Find(kCollect);
    const Ref<Widget> close = Find(kClose);
    Tap(kCollect);
    EXPECT_THAT(heard, IsEmpty());
    // Presses both buttons in each frame through their handlers, past any check of what can be
    // touched, until the pop-up has gone.
    ASSERT_TRUE(StepUntil([&] {
        collect->onClick(collect);
        close->onClick(close);
        return !IsOpen("HugeWinUI");
    }));
    // Nothing was paid here: the landing's figure stands only while a claim may answer.
    EXPECT_EQ(Balance(), "2500");
    // One more press, on a closed pop-up. In the time that follows the bar falls from 2500, which
    // is 1000 plus the prize, back to the 1000 that the account holds.
    collect->onClick(collect);
    Step(2.5);
    EXPECT_THAT(heard, ElementsAre("1500 collect True"));
    EXPECT_EQ(Balance(), "1000");
}

TEST_F(PrizeScreensTest, ThePopUpIsGoneWhenItsDiamondsLandAndNeverShowsAgain) {
    // Once with the plain button and once by way of a video, as the two take different paths to
    // the flight.
    for (const auto& [button, ad] : {std::pair(kCollect, AdsType::Null), std::pair(kWatch, AdsType::Video)}) {
        ShowHugeWin(RewardType::diamond, 30, ad);
        const Ref<Widget> popup = Find("HugeWinUI/com_reward");
        programs::Driver::Tap(button);
        ASSERT_TRUE(StepUntil([&] { return IsOpen("RewardTransitionUI"); }));
        // Its fly-in dims it; once the mask has gone, it would shrink away bright over the page below.
        while (IsOpen("RewardTransitionUI")) Step();
        EXPECT_FALSE(IsOnShow(popup)) << button;
        EXPECT_FALSE(IsOpen("HugeWinUI"));
    }
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(PrizeScreensTest, APrizeThatIsPaidWhileOnShowIsCountedOnce) {
    // The first figure is 1000 plus the prize of 80. The second is 120 more, so the balance also
    // grows by something that is not the prize.
    for (const int paid : {1080, 1200}) {
        ShowHugeWin(RewardType::diamond, 80, AdsType::interstitial);
        PreferencesMgr::Instance()->UpdateCredit(paid);
        Tap(kCollect);
        while (IsOpen("HugeWinUI")) {
            // Checked in each frame, because counting the prize a second time would show 1160 or
            // 1280 for a moment, even if the bar settled correctly later.
            ASSERT_LE(std::stoi(Balance()), paid);
            Step();
        }
        Step(2);
        EXPECT_EQ(Balance(), ToText(paid));
    }
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(PrizeScreensTest, CashWaitsForAWholeVideoAndDoesNotFly) {
    ShowHugeWin(RewardType::cash, 0.5, AdsType::Video);
    EXPECT_EQ(Text("HugeWinUI/com_reward/text_count"), "×0.5");
    EXPECT_EQ(Text("HugeWinUI/com_reward/text_content"), "You have Won 0.50 Cashs");
    EXPECT_FALSE(IsVisible(kCollect));

    // A video that is broken off must report False and leave the pop-up open, so that the same
    // button can be pressed again for a full one.
    SetAdMode(AdMode::Closed);
    Tap(kWatch);
    Step(3);
    SetAdMode(AdMode::Rewarded);
    programs::Driver::Tap(kWatch);
    ASSERT_TRUE(StepUntil([&] { return IsOpen("RewardTransitionUI") || !IsOpen("HugeWinUI"); }));
    EXPECT_THAT(heard, ElementsAre("0.5 video False", "0.5 video True"));
}

TEST_F(PrizeScreensTest, OnlyTheCloseButtonReportsAClosing) {
    ShowHugeWin(RewardType::diamond, 5, AdsType::Video);
    // Closed by message, this first prize must add nothing to the list; the single "close" below
    // comes from the second one's button.
    Open(UICtrlMsg::HugeWinUI_Close);
    ShowHugeWin(RewardType::diamond, 5, AdsType::Video);
    Tap(kClose);
    EXPECT_THAT(heard, ElementsAre("close"));
    EXPECT_FALSE(IsOpen("HugeWinUI"));
}

TEST_F(PrizeScreensTest, ALateResultGoesToItsOwnPrize) {
    ShowHugeWin(RewardType::diamond, 5, AdsType::Null);
    programs::Driver::Tap(kCollect);
    programs::Driver::Open(UICtrlMsg::HugeWinUI_Close);
    // The prize of 7 opens while the flight of the 5 is still going on. The result must then
    // neither carry the new amount nor close the new pop-up.
    ShowHugeWin(RewardType::diamond, 7, AdsType::Null);
    AwaitClosed("RewardTransitionUI");
    EXPECT_THAT(heard, ElementsAre("5 collect True"));
    EXPECT_TRUE(IsOpen("HugeWinUI"));
}

TEST_F(PrizeScreensTest, TheIconsLandOnTheBarAndTheLaterOfTwoCountsWins) {
    // The parent of com_Info is the whole bar, and its own parent is noted to tell later whether
    // the bar was put back.
    const Ref<Widget> bar = Find("BasicInfoUI/com_Info")->Parent();
    const Ref<Panel> layer = bar->Parent();
    CommonGlobal::Instance()->ShowRewardAni(RewardType::diamond, 1000, 9000, Note("first"));
    // During a flight the bar hangs under another parent; the last check wants it back where it
    // was.
    EXPECT_NE(bar->Parent(), layer);
    Step(0.2);
    CommonGlobal::Instance()->ShowRewardAni(RewardType::diamond, 1000, 1010, Note("second"));
    // This is 1.25 seconds after the second flight began and 1.45 after the first, a moment at
    // which an icon has to lie within one unit of the bar's own.
    Step(1.25);
    const Vec2 icon = Find("BasicInfoUI/com_Info/img_diamonds")->ScreenRect().Center();
    EXPECT_LT((Find("RewardTransitionUI/gld_reward7")->ScreenRect().Center() - icon).Length(), 1);

    AwaitClosed("RewardTransitionUI");
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    // The later call wins, not the larger figure: 1010 stays although the first flight aimed at
    // 9000.
    EXPECT_EQ(Balance(), "1010");
    EXPECT_EQ(bar->Parent(), layer);
}

TEST_F(PrizeScreensTest, ALiftedWidgetGoesBackAndAFlightWithoutARequestBlocksNothing) {
    const Ref<Widget> button = Find("MainUI/btn_task");
    const Ref<Panel> page = button->Parent();
    const Vec2 place = button->ScreenRect().Center();
    // The button passed here is lifted out of its page for the flight. Its parent and its place on
    // the screen were noted above, and both must be restored.
    CommonGlobal::Instance()->ShowRewardAni(RewardType::coin, 0, 5, {90, 90, 0}, nullptr, button, "", {});
    Step(kSettleSeconds);
    EXPECT_NE(button->Parent(), page);
    AwaitClosed("RewardTransitionUI");
    EXPECT_EQ(button->Parent(), page);
    EXPECT_EQ(button->ScreenRect().Center(), place);

    // Opened with no request attached, the view must not stay, since it would lie over the page
    // with nothing to end it.
    Open(UICtrlMsg::C_OpenRewardTrasitionUI);
    EXPECT_FALSE(IsOpen("RewardTransitionUI"));
}

TEST_F(PrizeScreensTest, TheCongratulationIsClaimedOnceAndNotDuringItsEntrance) {
    // Two are asked for in a row. The first keeps the screen, with 500 put in for {0}, and the
    // second one's callback must stay silent.
    CommonGlobal::Instance()->ShowCongratulateView("congratulation_diamond", 500, "Won {0}", Note("claim"));
    CommonGlobal::Instance()->ShowCongratulateView("congratulation_cash", 1, "Other", Note("other"));
    Step(0.3);
    // Still coming in, it covers its button.
    EXPECT_THROW(Tap("CommonCongratulationUI/btn_get"), std::invalid_argument);
    // Tap refuses a covered button, so the press is sent as a bare touch at the button's centre to
    // see that the view itself ignores it.
    const Vec2 button = Find("CommonCongratulationUI/btn_get")->ScreenRect().Center();
    PointerDown(button);
    PointerUp();
    Step(kSettleSeconds);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Text("CommonCongratulationUI/text_content"), "Won 500");

    Tap("CommonCongratulationUI/btn_get");
    // The second tap must not add a second "claim".
    Tap("CommonCongratulationUI/btn_get");
    EXPECT_THAT(heard, ElementsAre("claim"));
}

}  // namespace
}  // namespace ProjectApp
