/*
 * Tests what a player earns outside the games: the daily check-in, the list of activities, the
 * achievements with their tiers, and the task center. A base fixture holds the shared steps, such
 * as collecting a congratulation, pushing a check-in state or coming back a day later, and the
 * fixtures below it add the paths into their own views. Rewards are measured as the change of the
 * server's credit, which the client's copy then has to match. Progress is set by pushed account
 * data or by SaveTaskOffset, mostly before the view that shows it is opened.
 */
#include <gmock/gmock.h>

#include "app/engagement/check_in/check_in_global.h"
#include "app/engagement/tasks/task_achievement_config_model.h"
#include "app/engagement/tasks/task_achievement_global.h"
#include "app/games/lobby/main_item_bean.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_init_ctrl.h"
#include "app/shell/messages.h"
#include "app/shell/tables/common_tables.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/toolkit/controller.h"
#include "programs/common/driver.h"
#include "server/features/free_cards.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kTip = "TipsUI/com_tipContent/text_content";

class EarningTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    /// Collects what the congratulation offers, and returns the diamonds that the server has paid for it.
    int Collect() {
        // The tap on btn_get brings the payment, so the credit is read before it. Anything paid
        // before Collect begins is not part of the result.
        const int before = ServerCredit();
        AwaitView("CommonCongratulationUI");
        Tap("CommonCongratulationUI/btn_get");
        AwaitClosed("CommonCongratulationUI");
        EXPECT_EQ(PreferencesMgr::Instance()->credit, ServerCredit());
        return ServerCredit() - before;
    }

    // With a nextTime of 0 today is still open, and day is the number of days done: (7, 0) shows
    // 7/30. With another nextTime today counts as done too, so (3, 9) shows 4/30.
    void PushCheckIn(int day, int nextTime) {
        PushInfo(R"("basic":{"daily_check_in":)" + ToJson(BasicDailyCheckIn{day, nextTime}).Dump() + "}");
    }

    void RestartTomorrow() {
        QuitGame();
        // The time moves while no game runs, so the new day is met by the start and not by a
        // running lobby.
        SkipTime(server::kSecondsPerDay);
        StartGame();
    }
};

class CheckInTest : public EarningTest {
protected:
    static constexpr const char* kButton = "CheckInUI/com_bottomStatus/btn_get";

    std::string PageOf(const std::string& path) const {
        return Find(path).Cast<Panel>()->ControllerAt(0)->SelectedPage();
    }
};

TEST_F(CheckInTest, PaysOnceADayAndAnnouncesIt) {
    Open(UICtrlMsg::C_OpenCheckInUI);
    // The delay keeps the first request unanswered while the second tap comes. Both taps are noted
    // as clicks, but a single request may go out.
    AddFault({.request = "C2S_daily_check_in", .delay = 2});
    Tap(kButton);
    Tap(kButton);
    EXPECT_EQ(std::ranges::count(TakeEvents(), "checkin_ui_checkin_btn_click"), 2);
    EXPECT_EQ(Collect(), 200);
    EXPECT_EQ(Requests("C2S_daily_check_in").size(), 1);
    EXPECT_EQ(Requests("C2S_broadcast").at(0)["msg"]["def"].AsString(),
              "Check In/" + CommonGlobal::Instance()->GetUserName());

    Open(UICtrlMsg::C_OpenCheckInUI);
    EXPECT_EQ(Text("CheckInUI/text_progress"), "1/30");
    EXPECT_FALSE(IsEnabled(kButton));
    Tap("CheckInUI/btn_close");

    // The same run learns of the new day by asking when the calendar opens.
    SkipTime(server::kSecondsPerDay);
    Step(10);
    Open(UICtrlMsg::C_OpenCheckInUI);
    Tap(kButton);
    // The second day in a row pays 250, where the first paid 200.
    EXPECT_EQ(Collect(), 250);
}

TEST_F(CheckInTest, TheCalendarFollowsTheAccount) {
    struct Case {
        int day, nextTime;
        const char *progress, *today, *firstBox, *lastDay;
        bool canCheckIn;
    };
    Open(UICtrlMsg::C_OpenCheckInUI);
    // The first box stands for day 1 until seven days are done, then for day 7. The page lastDay
    // belongs to day 29, before and after its check-in. From 30 on nothing can be collected, and
    // INT32_MAX must not overflow when today is added: the progress stops at 30/30.
    for (const Case& c : {Case{0, 0, "0/30", "×200", "Days 1 noClaim", "normalDay", true},
                          Case{3, 9, "4/30", "×350", "Days 1 claim", "normalDay", false},
                          Case{7, 0, "7/30", "×300", "Days 7 claim", "normalDay", true},
                          Case{29, 0, "29/30", "×1550", "Days 7 claim", "lastDay", true},
                          Case{29, 9, "30/30", "×0", "Days 7 claim", "lastDay", false},
                          Case{30, 0, "30/30", "×0", "Days 7 claim", "normalDay", false},
                          Case{INT32_MAX, 9, "30/30", "×0", "Days 7 claim", "normalDay", false}}) {
        SCOPED_TRACE(Format("day {0}, next time {1}", c.day, c.nextTime));
        PushCheckIn(c.day, c.nextTime);
        EXPECT_EQ(Text("CheckInUI/text_progress"), c.progress);
        EXPECT_EQ(Text("CheckInUI/com_bottomStatus/text_todayReward"), c.today);
        EXPECT_EQ(Text("CheckInUI/com_map/com_box0/text_day") + " " + PageOf("CheckInUI/com_map/com_box0"),
                  c.firstBox);
        EXPECT_EQ(PageOf("CheckInUI/com_bottomStatus"), c.lastDay);
        EXPECT_EQ(IsEnabled(kButton), c.canCheckIn);
    }
}

TEST_F(CheckInTest, AFailedVideoOrARefusalLeavesItOpenForAnotherTry) {
    // The table entry is changed in place before the calendar opens, which makes the first day ask
    // for a video.
    CheckInVOModel::Instance()->GetVO(1)->video = 1;
    Open(UICtrlMsg::C_OpenCheckInUI);
    EXPECT_EQ(PageOf(kButton), "video");
    SetAdMode(AdMode::Closed);
    Tap(kButton);
    AwaitView("TipsUI");
    EXPECT_EQ(Text(kTip), "Play video fail,Can't check in");
    EXPECT_THAT(Requests("C2S_daily_check_in"), IsEmpty());

    SetAdMode(AdMode::Rewarded);
    // The video succeeds this time and the server refuses. Neither failure may use up the day, so
    // the third tap still pays the full 200.
    AddFault({.request = "C2S_daily_check_in", .error = "BUSY"});
    Tap(kButton);
    Step(2);
    EXPECT_THAT(TakeEvents(), Contains("checkin_ui_checkin_btn_click_failed"));

    Tap(kButton);
    EXPECT_EQ(Collect(), 200);
}

TEST_F(CheckInTest, TheStartOffersItsPopUpsOneAfterTheOther) {
    std::erase(options.greetings, "ReferralCodeUI");
    const auto restartWithTheSwitchesOn = [this] {
        QuitGame();
        // Set between the quit and the launch, the switches are on when the new run decides what
        // to offer.
        GameStartConst::Get().openCheckIn = GameStartConst::Get().openOffine = true;
        Launch();
    };
    restartWithTheSwitchesOn();
    AwaitView("CheckInUI", 30);
    EXPECT_FALSE(IsOpen("ReferralCodeUI"));
    Tap("CheckInUI/btn_close");
    EXPECT_TRUE(IsOpen("ReferralCodeUI"));

    restartWithTheSwitchesOn();
    AwaitView("CheckInUI", 30);
    Tap(kButton);
    // Closing the calendar by checking in is not enough: the next pop-up also waits until the
    // congratulation has been collected.
    EXPECT_FALSE(IsOpen("ReferralCodeUI"));
    Collect();
    EXPECT_TRUE(IsOpen("ReferralCodeUI"));

    restartWithTheSwitchesOn();
    // The day is checked in by now, so the calendar is passed over and the code is asked for
    // first.
    AwaitView("ReferralCodeUI", 30);
    EXPECT_FALSE(IsOpen("CheckInUI"));
}

using ActivityTest = EarningTest;

TEST_F(ActivityTest, EachRowLeadsToItsActivity) {
    const std::string rows = "ActivityUI/list_activity/";
    PushCheckIn(3, 0);
    Open(UICtrlMsg::ActivityUI_Open);
    // 30 days less the 3 that are done. At 30 the row shows 0 and its button is disabled.
    EXPECT_EQ(Text(rows + "0/text_downTime"), "In 27 Days");
    Tap(rows + "0/btn_letGo");
    Tap("CheckInUI/btn_close");
    Tap(rows + "1/btn_letGo");
    CloseView("InviteUI");
    Tap(rows + "5/btn_letGo");
    // This row leads out of the game and not to a view, so the log tells whether it worked.
    EXPECT_TRUE(Logged("Open https://pelmora.example/youtube"));
    Tap("ActivityUI/btn_close");

    PushCheckIn(30, 0);
    Open(UICtrlMsg::ActivityUI_Open);
    EXPECT_EQ(Text(rows + "0/text_downTime"), "In 0 Days");
    EXPECT_FALSE(IsEnabled(rows + "0/btn_letGo"));
}

class AchievementTest : public EarningTest {
protected:
    // The values are the positions of the two sections in list_taskTreeList, since Row casts them
    // into the path. Their order has to follow the view.
    enum Section { kDaily, kLifetime };

    static std::string Row(Section section, int row) {
        return Format("TaskAchievenmentUI/list_taskTreeList/{0}/list_taskList/{1}/",
                      static_cast<int>(section), row);
    }

    // Gives the description, the progress and, when the button is enabled, the word claim, as in
    // "Share the game 1 time(s) 1/1 claim".
    std::string Shown(Section section, int row) const {
        const std::string path = Row(section, row);
        return Text(path + "text_taskDescribe") + " " + Text(path + "text_taskProgress") +
               (IsEnabled(path + "btn_claim") ? " claim" : "");
    }

    // Claims the first row of the section, so a finished task has to stand there. The second
    // press, sent to the bare screen position, must not claim the next tier as well: two calls in
    // a row return 100 and 200, one tier each.
    int Claim(Section section) {
        const std::string claim = Row(section, 0) + "btn_claim";
        programs::Driver::Tap(claim);
        // Again where the button was, which the congratulation covers by now.
        const Vec2 button = Find(claim)->ScreenRect().Center();
        PointerDown(button);
        PointerUp();
        return Collect();
    }
};

TEST_F(AchievementTest, TiersAreClaimedInTurnAndOnlyTheDailyOnesStartAfresh) {
    // Seven shares finish the daily tiers for one and for three shares, and a lifetime tier as
    // well. That gives the three claims below, after which nothing is left to claim.
    TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Have_N_share, 7);
    Open(UICtrlMsg::C_OpenTaskAchievementUI);
    EXPECT_EQ(Shown(kDaily, 0), "Share the game 1 time(s) 1/1 claim");
    EXPECT_EQ(Shown(kDaily, 1), "Watch 1 video(s) 0/1");
    EXPECT_EQ(Claim(kDaily), 100);
    EXPECT_EQ(Claim(kDaily), 200);
    EXPECT_EQ(Find("TaskAchievenmentUI/list_taskTreeList/0")->Size(), (Vec2{652, 231}));
    EXPECT_EQ(Claim(kLifetime), 300);
    EXPECT_FALSE(TaskAchievementGlobal::Instance()->FinishTaskDetect());

    RestartGame();
    // Claims made earlier on the same day must survive the restart, or the finished tiers would be
    // offered again.
    EXPECT_FALSE(TaskAchievementGlobal::Instance()->FinishTaskDetect());

    RestartTomorrow();
    Open(UICtrlMsg::C_OpenTaskAchievementUI);
    // The daily count is back at 0 of 1. The row now stands second, while it came first above when
    // it could be claimed.
    EXPECT_EQ(Shown(kDaily, 1), "Share the game 1 time(s) 0/1");
    // The lifetime tasks keep both their claim and their record of 7 over the change of day.
    EXPECT_TRUE(TaskVOModel::Instance()->GetVO(9)->IsClaim());
    EXPECT_EQ(TaskVOModel::Instance()->GetVO(10)->GetRecord(), 7);
    Tap("TaskAchievenmentUI/btn_close");
    TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Have_N_share, 1);
    Open(UICtrlMsg::C_OpenTaskAchievementUI);
    EXPECT_EQ(Claim(kDaily), 100);
}

TEST_F(AchievementTest, AClaimLeftOnItsCongratulationIsPaidAtTheNextStart) {
    struct Case {
        int shares, reward;
        bool killed;
        int row;
        const char* nextTier;
    };
    // The second case builds on the first. One share pays 100 and leaves the next tier at 1/3; two
    // more make 3/3 and pay 200, after which the share task no longer holds the first row.
    for (const Case& c : {Case{1, 100, false, 1, "Share the game 3 time(s) 1/3"},
                          Case{2, 200, true, 0, "Watch 1 video(s) 0/1"}}) {
        SCOPED_TRACE(c.killed ? "killed" : "quit");
        const int before = ServerCredit();
        TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Have_N_share, c.shares);
        Open(UICtrlMsg::C_OpenTaskAchievementUI);
        Tap(Row(kDaily, 0) + "btn_claim");
        AwaitView("CommonCongratulationUI");
        // The run ends with the congratulation still open, so btn_get is never tapped and the
        // payment has to come from the next start.
        c.killed ? KillGame() : QuitGame();
        StartGame();
        EXPECT_EQ(ServerCredit(), before + c.reward);
        EXPECT_EQ(PreferencesMgr::Instance()->credit, ServerCredit());
        Open(UICtrlMsg::C_OpenTaskAchievementUI);
        EXPECT_EQ(Shown(kDaily, c.row), c.nextTier);
        Tap("TaskAchievenmentUI/btn_close");
    }
    // Paid once: the claim that the next run still holds brings nothing more.
    const int paid = ServerCredit();
    RestartGame();
    EXPECT_EQ(ServerCredit(), paid);
}

TEST_F(AchievementTest, AClaimLeftOnItsCongratulationIsBookedOnTheDayOfTheClaim) {
    const auto claimAndKill = [this] {
        TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Have_N_share, 1);
        Open(UICtrlMsg::C_OpenTaskAchievementUI);
        Tap(Row(kDaily, 0) + "btn_claim");
        AwaitView("CommonCongratulationUI");
        KillGame();
    };
    const auto comeBackAfter = [this](int days) {
        SkipTime(days * server::kSecondsPerDay);
        StartGame();
    };

    // Left on one day; the same task is claimed again on the day of the return.
    int before = ServerCredit();
    claimAndKill();
    comeBackAfter(2);
    EXPECT_EQ(ServerCredit(), before + 100);
    // The claim paid at this start belongs to the day on which it was made. It must not mark
    // today's task as claimed, so one share today earns another 100.
    TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Have_N_share, 1);
    Open(UICtrlMsg::C_OpenTaskAchievementUI);
    EXPECT_EQ(Claim(kDaily), 100);

    // Paid on one day, left on the next.
    RestartTomorrow();
    // Read again, because the two payments above have raised the credit since the first reading.
    before = ServerCredit();
    claimAndKill();
    comeBackAfter(3);
    // The former day's payment for the same task must not make this claim look like a repeat.
    EXPECT_EQ(ServerCredit(), before + 100);
}

TEST_F(AchievementTest, SomeProgressComesFromTheAccount) {
    const Ref<TaskVO> invitations = TaskVOModel::Instance()->GetVO(12);
    PushInfo(R"("invite":{"count":3})");
    // A lower count from the server does not take progress back: the record stays at the 3 reached
    // before.
    PushInfo(R"("invite":{"count":2})");
    EXPECT_EQ(invitations->GetRecord(), 3);

    const Ref<TaskVO> phone = TaskVOModel::Instance()->GetVO(15);
    // Saved progress has no effect on this task. Its record goes from 0 to 1 when the account has
    // a phone number.
    TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Binding_phone, 7);
    EXPECT_EQ(phone->GetRecord(), 0);
    PushInfo(R"("personal":{"mobile":"555"})");
    EXPECT_EQ(phone->GetRecord(), 1);
}

TEST_F(AchievementTest, ATitleIsNoFormatAndMayBeMissing) {
    const Ref<TaskVO> task = TaskVOModel::Instance()->GetVO(2);
    // The one placeholder that has a value is filled in. The unknown {1} and the lone brace stay
    // as text and must not fail as a format would.
    LanguageVOModel::Instance()->GetVO(Preferences_Task::Watch_N_videos)->en = "{0} of {1} {";
    EXPECT_EQ(task->GetName(), "3 of {1} {");
    // A key without an entry in the language table is shown itself in place of a title.
    task->taskKey = "Unheard_of";
    EXPECT_EQ(task->GetName(), "Unheard_of");
}

class TaskCenterTest : public EarningTest {
protected:
    static std::string Row(int row) { return Format("TaskCenterUI/list_task/{0}", row); }

    // Walks over the children that the list has now, so a missing or an extra row shows up in the
    // comparison as well.
    std::vector<std::string> Shown() const {
        std::vector<std::string> rows;
        for (int i = 0; i < std::ssize(Find("TaskCenterUI/list_task").Cast<Panel>()->Children()); ++i) {
            rows.push_back(Text(Row(i) + "/text_taskName") + " " + Text(Row(i) + "/text_action") +
                           (IsEnabled(Row(i) + "/img_btn") ? "" : " grey"));
        }
        return rows;
    }

    void Back() { Tap("BasicInfoUI/com_titleInfo/btn_back"); }
};

TEST_F(TaskCenterTest, EachRowLeadsToItsActivityAndBack) {
    // With cards 1, 2 and 4 finished the progress reads 3/25, and the first card left is 3, the id
    // that the scratch row has to open.
    Server().EditPlayer([](server::Player player) { server::FreeCardsOf(player).finished = {1, 2, 4}; });
    RestartGame();
    Tap("MainUI/btn_task");
    EXPECT_THAT(Shown(), ElementsAre("INVITE FRIENDS  0/3 INVITE", "DAILY SCRATCH  3/25 SCRATCH",
                                     "RAFFLE  0/6 DO", "GOLDEN EGG  0/3 DO"));

    Tap(Row(0));
    CloseView("InviteUI");
    // The listener holds its own reference to the number, which stays valid for it after this
    // scope ends. An id that is still 0 would mean that the message never came.
    const auto card = Make<int>(0);
    const auto noteCard = [card](const Arg& args) { *card = args.AsRef<MainItemBean>()->id; };
    UICtrlDispatcher::Instance()->AddListener(UICtrlMsg::DailyScratchPageUI_Open, {ProcessOwner(), noteCard});
    Tap(Row(1));
    EXPECT_EQ(*card, 3);
    EXPECT_THAT(Views(), Not(Contains("TaskCenterUI")));
    EXPECT_TRUE(IsOpen("DailyScratchPageUI"));
    Back();
    Tap(Row(3));
    EXPECT_THAT(Views(), Not(Contains("TaskCenterUI")));
    EXPECT_TRUE(IsOpen("GoldenEggsUI"));
    // The first step back leads from the eggs to the task center, the second from there to the
    // lobby, where btn_task can be tapped again.
    Back();
    Back();
    Tap("MainUI/btn_task");
    Tap(Row(2));
    EXPECT_TRUE(IsOpen("RaffleUI"));
    EXPECT_THAT(TakeEvents(), testing::IsSupersetOf({"misssion_click", "misssion_invite", "misssion_scratch",
                                                     "misssion_goldegg", "misssion_raffle"}));
}

TEST_F(TaskCenterTest, AReplyReplacesTheRowsAndFinishedOnesCoolDown) {
    Tap("MainUI/btn_task");
    // The reply replaces the whole list: the null and more_offers get no row. A row is grey once
    // cnt has reached max, which also holds for the last one, where both are absent and shown as
    // 0/0. Names are put in capitals with spaces for underscores, and their markup stays plain
    // text.
    PushInfo(R"("daily_tasks_scratcher":[{"name":"more_offers","max":1},null,
        {"name":"invite_friends","cnt":1,"max":1},{"name":"daily_scratch","cnt":5,"max":5},
        {"name":"raffle","cnt":1,"max":3},{"name":"golden_egg","cnt":3,"max":3},{"name":"[b]{max}"}])");
    EXPECT_THAT(Shown(), ElementsAre("INVITE FRIENDS  1/1 INVITE grey", "DAILY SCRATCH  5/5 SCRATCH grey",
                                     "RAFFLE  1/3 DO", "GOLDEN EGG  3/3 DONE grey", "[B]{MAX}  0/0 GO grey"));
    // A tap on a grey row brings a tip and leaves the task center open.
    Tap(Row(1));
    EXPECT_EQ(Text(kTip), "Scratch is cooling");
    Tap(Row(3));
    EXPECT_EQ(Text(kTip), "Golden Eggs are cooling");
    EXPECT_TRUE(IsOpen("TaskCenterUI"));
}

TEST_F(TaskCenterTest, WithoutACardToScratchTheLobbyOpens) {
    Tap("MainUI/btn_task");
    // With no card left for today, the scratch row has no page to open and leads to the lobby.
    PushInfo(R"("basic":{"daily_scratcher":{"left":0}})");
    Tap(Row(1));
    EXPECT_FALSE(IsOpen("TaskCenterUI"));
    EXPECT_TRUE(IsOpen("MainUI"));
}

}  // namespace
}  // namespace ProjectApp
