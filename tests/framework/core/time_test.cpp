/*
 * Drives the timers, task sequences, coroutines and clock through engine time and compares what
 * ran, and in which order. Callbacks write names into a Trace, Step moves the engine on by a
 * number of seconds, and Take hands over the names and empties the record, so an expectation
 * covers what happened since the Take before it. Exceptions thrown by callbacks do not end a test:
 * the engine gathers them, and a test that provokes one collects it with TakeExceptions.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/time/coroutine_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/task_sequence.h"
#include "framework/core/time/timer_mgr.h"
#include "framework/core/time/timer_util.h"
#include "platform/base/nullable_string.h"
#include "tests/framework/core/trace.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Timing : public EngineTest {
protected:
    Timing() { TimerMgr::Instance()->Init(); }

    /// A step that records its start and waits to be completed through `step`.
    TaskSequence::TaskFunc Waiting(const std::string& name) {
        // The lambda returns without completing the procedure, so the sequence stands still until
        // the test does it. Each started step replaces the one held before.
        return {trace, [this, name](const Ref<TaskProcedure>& started) {
                    trace->Add(name);
                    step = started;
                }};
    }

    const Ref<Trace> trace = Make<Trace>();
    Ref<TaskProcedure> step;
};

TEST_F(Timing, AnActionHasOneDeadline) {
    // A delay of 0 runs the action inside AddTimer itself, as no Step comes before the check.
    TimerUtil::GlobalSimpleTimer()->AddTimer(0, trace->Note("at once"));
    EXPECT_THAT(trace->Take(), ElementsAre("at once"));

    AppDispatcher::Instance()->AddListener(AppMsg::UI_HideLoadingUI, trace->Note<const Arg&>("hide"));
    // Two calls 0.3 seconds apart must give one message: none by 0.4 seconds after the second
    // call, and one by 1.4 seconds after it.
    App::HideLoadingUI(true);
    Step(0.3);
    App::HideLoadingUI(true);
    Step(0.4);
    EXPECT_THAT(trace->Take(), IsEmpty());
    Step(1);
    EXPECT_THAT(trace->Take(), ElementsAre("hide"));
}

TEST_F(Timing, DueActionsOutliveRemovalAndFailureButNotClearAll) {
    const Ref<SimpleTimer> timer = TimerUtil::GamePlaySimpleTimer();
    const Action<> removed = trace->Note("removed");
    // All six entries fall due in the same Step. Removing the second from within the first comes
    // too late to stop it, the throw does not cost the entry behind it, and ClearAll does drop the
    // one that follows.
    timer->AddTimer(1, {trace, [&] { timer->RemoveTimer(removed); }});
    timer->AddTimer(1, removed);
    timer->AddTimer(1, [] { throw std::runtime_error("boom"); });
    timer->AddTimer(1, trace->Note("next frame"));
    timer->AddTimer(1, {timer, &SimpleTimer::ClearAll});
    timer->AddTimer(1, trace->Note("cleared"));
    Step(2);
    EXPECT_THAT(trace->Take(), ElementsAre("removed", "next frame"));
    EXPECT_EQ(TakeExceptions().size(), 1u);

    timer->Destroy();
    Step();
    EXPECT_NE(TimerUtil::GamePlaySimpleTimer(), timer);
}

TEST_F(Timing, EntriesRepeatUntilTheirCountIsUsedUpOrTheyAreDisposed) {
    const Ref<Timer> timer = TimerUtil::GlobalTimer();
    // The count goes down before the callback sees it, so three repeats record 2, 1 and 0.
    timer->AddRepeatTimer(
        3, 1, {trace, [&](const Ref<TimerInfo>& entry) { trace->Add(ToText(entry->repeatCount)); }});
    timer->AddRepeatTimer(0, 1, trace->Note<const Ref<TimerInfo>&>("never"));
    timer->AddLoopTimer(1, nullptr);
    int loops = 0;
    // Firings at 0.5 and 1.0 make two within the first 1.2 seconds. The next 5 seconds have room
    // for ten more, but Dispose in the fourth call ends the loop.
    timer->AddLoopTimer(0.5f, {trace, [&](const Ref<TimerInfo>& entry) {
                                   if (++loops == 4) entry->Dispose();
                               }});
    Step(1.2);
    EXPECT_EQ(loops, 2);
    Step(5);
    EXPECT_EQ(loops, 4);
    EXPECT_THAT(trace->Take(), ElementsAre("2", "1", "0"));
}

TEST_F(Timing, ANamedTaskStartsWithTheNextPassAndAPauseDelaysIt) {
    const Ref<HeavyTimer> timer = TimerUtil::GlobalHeavyTimer();
    EXPECT_FALSE(timer->AddRepeatTimer("spin", 0, trace->Note("refused")));
    EXPECT_TRUE(timer->AddTimer("egg.crack", 1, {trace, [&] {
                                                     // The name is free again by the time its own
                                                     // callback runs, so a task can queue its successor
                                                     // under it.
                                                     trace->Add("crack");
                                                     timer->AddTimer("egg.crack", 1,
                                                                     trace->Note("successor"));
                                                 }}));
    // A task that was just added cannot be removed yet, and the refused call leaves it in place:
    // it still cracks below.
    EXPECT_FALSE(timer->RemoveTimer("egg.crack"));

    Step(0.5);
    timer->BreakTimerWithPrefix("egg.");
    Step(2);
    timer->ResumeTimerWithPrefix("egg.");
    // Half of the one second was used before the pause, and the 2 seconds spent in the pause do
    // not count.
    EXPECT_NEAR(timer->GetTimerLeftWithPrefix("egg"), 0.5, 0.01);
    EXPECT_THAT(trace->Take(), IsEmpty());
    Step(3);
    EXPECT_THAT(trace->Take(), ElementsAre("crack", "successor"));
    EXPECT_FALSE(timer->IsRunning("egg.crack"));
}

TEST_F(Timing, StepsFollowEachOtherAsTheyComplete) {
    const auto sequence = Make<TaskSequence>(trace->Note("finish"));
    // The delay of the sequence and that of the step add up: "b" starts 2 seconds after "a"
    // completes, so not by 1.9 but by 2.1.
    sequence->Add(Waiting("a"))->Add(false, Waiting("skipped"))->AddDelay(1)->Add(1.0f, Waiting("b"));
    sequence->Add(false, Waiting("yes"), Waiting("no"))->Run();
    Step(5);
    EXPECT_THAT(trace->Take(), ElementsAre("a"));

    step->InvokeComplete();
    Step(1.9);
    EXPECT_THAT(trace->Take(), IsEmpty());
    Step(0.2);
    // Completing "b" starts "no" within this call, which changes `step`; the next line therefore
    // completes another procedure.
    step->InvokeComplete();
    step->DelayInvokeComplete(0.5f);
    EXPECT_THAT(trace->Take(), ElementsAre("b", "no"));
    Step(1);
    EXPECT_THAT(trace->Take(), ElementsAre("finish"));
}

TEST_F(Timing, AClearedSequenceRunsAgainAndACancelledOneNever) {
    const auto sequence = Make<TaskSequence>(trace->Note("finish"));
    // Run on an empty sequence does not finish it. Clear drops the waiting step, and completing
    // "old" afterwards brings neither "dropped" nor "finish".
    sequence->Run()->Add(Waiting("old"))->Add(Waiting("dropped"))->Run()->Clear();
    step->InvokeComplete();
    // "new" starts at once; Cancel comes before the delayed run is due and makes later runs return
    // false.
    sequence->Add(Waiting("new"))->Run()->Run(0.5f)->Cancel();
    EXPECT_FALSE(sequence->Add(Waiting("cancelled"))->Run());
    Step(1);
    EXPECT_THAT(trace->Take(), ElementsAre("old", "new"));
}

// The parameters are taken by value because a coroutine keeps copies of them in its frame, while a
// reference might not outlive the co_await.
Routine AwaitWorker(Action<> work, Ref<Trace> trace) {
    const WaitForThreadedTask task(work, ThreadPriority::AboveNormal);
    co_await task;
    trace->Add(task.HasFailed() ? "failed" : "done");
}

TEST_F(Timing, RoutinesWaitForFramesAndForWorkersEvenOnesThatThrow) {
    const Ref<CoroutineMgr> routines = CoroutineMgr::Instance();
    routines->WaitForFrames(0, trace->Note("0"));
    routines->WaitForFrames(2, trace->Note("2"));
    Step();
    EXPECT_THAT(trace->Take(), ElementsAre("0"));
    Step();
    EXPECT_THAT(trace->Take(), ElementsAre("2"));

    for (const Action<>& work : {Action<>([] {}), Action<>([] { throw std::runtime_error("boom"); })}) {
        const RoutineHandle routine = routines->StartRoutine(AwaitWorker(work, trace));
        while (routine.IsRunning()) Step();
    }
    EXPECT_THAT(trace->Take(), ElementsAre("done", "failed"));
    // A throw in the work reaches the routine as HasFailed, not as an exception out of co_await,
    // and is still gathered once by the engine.
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

/// On the test's day this zone is on summer time: 6:30 ahead of UTC, against 5:30 at the epoch.
class Clock : public EngineTest {
protected:
    // In a POSIX zone text the sign is reversed, so -5:30 lies east of UTC; the two rules set the
    // first Sundays of March and October as the changes.
    Clock() { UseZone("AAA-5:30BBB,M3.1.0,M10.1.0"); }
    ~Clock() override { UseZone(outerZone.IsNull() ? nullptr : outerZone.Str().c_str()); }

    static void UseZone(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    // Members are initialised before the constructor body runs, so this holds the zone from before
    // UseZone changed it. Null stands for an unset variable.
    const NullableString outerZone = std::getenv("TZ") ? NullableString(std::getenv("TZ")) : nullptr;
    const Ref<DateTimeMgr> clock = DateTimeMgr::Instance();
};

TEST_F(Clock, ServerTimeFollowsTheDeviceByOneOffsetWhateverTheZone) {
    EXPECT_EQ(clock->GetCurrTimeZone(), 6);
    // Local time is counted from the local epoch: 6:30 now less 5:30 then leaves one hour too
    // many.
    EXPECT_EQ(clock->GetCurrTimestamp(), kStartUnixSeconds + 3600);
    EXPECT_EQ(clock->TimestampToString(clock->GetCurrTimestamp()), "2024/05/15 18:30:00");

    clock->SetServerCurrTimestamp(kStartUnixSeconds - 100);
    Step(2.5);
    const std::int64_t now = clock->GetServerCurrTimestamp();
    // 100 seconds back and 2.5 forward make -97.5, and the fraction is cut from the whole
    // timestamp, which gives -98.
    EXPECT_EQ(now, kStartUnixSeconds - 98);
    // Whole spans of 24 hours would make 1 of 36 hours; 2 fits a count of calendar dates.
    EXPECT_EQ(clock->GetInteralDay(now + 36 * 3600), 2);
    EXPECT_EQ(clock->GetInteralDay(now + 24 * 3600), 1);
    EXPECT_EQ(clock->GetInteralDay(now - 36 * 3600), -1);
}

TEST_F(Clock, WritesAndReadsTimeTexts) {
    EXPECT_EQ(clock->GetIntervalHMSTextEn(3725), "01:02:05");
    EXPECT_EQ(clock->GetIntervalHMSTextEn(100 * 3600), "100:00:00");
    // The sign stays with the seconds, and hours above are not wrapped at 24.
    EXPECT_EQ(clock->GetIntervalHMSTextEn(-5), "00:00:-05");
    EXPECT_EQ(clock->GetIntervalMSTextCn(3725), "62：05");
    // 42 milliseconds are 0.0420 seconds, written as four decimals.
    EXPECT_EQ(clock->DateTimeToDetailString({2019, 7, 9, 15, 40, 22, 42}),
              "2019/07/09 15:40:22:0420 Tuesday");

    EXPECT_EQ(clock->LastDayOfMonth({2020, 2, 10, 15, 30}), (DateTime{2020, 2, 29, 15, 30}));
    // The digits after the first eight are ignored, so the result is midnight.
    EXPECT_EQ(clock->GetDateTimeBy_yyyyMMddStr("20190709034022"), (DateTime{2019, 7, 9}));
    EXPECT_EQ(clock->GetMonthDuration("20191201", "20190101"), -11);
    // Too short, not digits, 29 February outside a leap year, and month 13.
    for (const char* text : {"2019", "2019xx01", "20190229", "20191301"}) {
        EXPECT_THROW(clock->GetDateTimeBy_yyyyMMddStr(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Astrolith
