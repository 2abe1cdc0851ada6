/*
 * Works the debug console, the profiler and the log viewer the way a finger would, by touching
 * fixed points of the screen, and judges them by the coloured texts they draw, the log and the
 * clipboard. The points depend on the layout, so moving a control means changing the numbers here.
 * Switches for the console have to be set before the game starts, and a step must follow input or
 * logging before the drawing is counted.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <thread>

#include "framework/core/app/app_const.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/diagnostics/assist_app_profiler.h"
#include "platform/engine/device.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/screen.h"
#include "platform/gui/log_viewer.h"
#include "tests/support/crashes.h"
#include "tests/support/game_test.h"

namespace Astrolith {
namespace {

class DebugOverlays : public GameTest {
protected:
    void TapAt(Vec2 point) {
        PointerDown(point);
        PointerUp();
        Step();
    }

    // Points lie 30 degrees apart around (360, 800). The loop includes its upper bound so that the
    // last circle closes: two circles give 2 * 12 + 1 = 25 points.
    static std::vector<Vec2> Circles(int count, float radius) {
        constexpr int kPointsEach = 12;
        std::vector<Vec2> points;
        for (int i = 0; i <= count * kPointsEach; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kPointsEach;
            points.push_back(Vec2{360, 800} + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        return points;
    }

    /// How many texts of that colour the overlays show.
    static int TextsIn(Color color) {
        DrawList list(Screen::Size());
        // Calling the event by hand collects the draw commands into a private list, so they can be
        // counted without rendering a frame.
        Display::Get().onCollect(list);
        return static_cast<int>(std::ranges::count_if(list.Sorted(), [=](const DrawCommand& command) {
            return command.order.depth > DrawOrder::kOverlay && command.text &&
                   command.text->Style().color == color;
        }));
    }
};

TEST_F(DebugOverlays, TheConsoleCapturesFiltersAndKeepsItsTouchesFromTheGame) {
    Game();
    AppConst& app = AppConst::Get();
    // Set after Game() and before StartGame(), so that the switches are already on when the launch
    // begins.
    app.IsEnableAssistConsole = app.IsEnableGUI = app.IsEnableAssistAppProfiler = true;
    StartGame();
    Step(1);
    EXPECT_EQ(TextsIn(GuiColors::kGreen), 2) << "the frame rate button and the profiler";
    // One byte short of 1024 * 1024, which shows that sizes are rounded down.
    EXPECT_EQ(AssistAppProfiler::GetSize(1048575), "0M");

    Log::Info("not captured");
    // Written on another thread to show that its lines are captured too. The join makes sure the
    // line exists before the next step.
    std::thread([] { Log::Warning("[Test]资源 is late"); }).join();
    Step();
    // While the console is closed, its button takes the colour of the gravest captured line:
    // yellow for the warning, then red for the error.
    EXPECT_EQ(TextsIn(GuiColors::kYellow), 1);
    Log::Write(LogKind::Error, "[Test]It broke", "first frame\nsecond frame");
    Step();
    EXPECT_EQ(TextsIn(GuiColors::kRed), 1);

    // From here on the window lies over the lobby's cards, with its corner at (60, 300).
    const std::vector<std::string> views = Views();
    // Drags the closed button by (60, 300), which is where the corner of the window comes from.
    // The tap after it opens the window.
    Stroke({{40, 10}, {100, 310}});
    TapAt({100, 330});
    EXPECT_EQ(TextsIn(GuiColors::kYellow), 1) << "the warning";
    EXPECT_EQ(TextsIn(GuiColors::kRed), 2) << "the error and the frame rate button";
    TapAt({300, 422});
    TapAt({290, 366});
    EXPECT_EQ(TextsIn(GuiColors::kRed), 1) << "errors are filtered out";
    TapAt({580, 366});
    // Clearing also takes the red from the button, hence zero and not one.
    EXPECT_EQ(TextsIn(GuiColors::kRed) + TextsIn(GuiColors::kYellow), 0) << "cleared";

    // Visits the tabs, which are 84 apart; the next one, at 612, holds the quit button used at the
    // end.
    for (const float tab : {276.f, 360.f, 444.f, 528.f}) TapAt({tab, 335});
    for (int i = 0; i < 3; ++i) TapAt({200, 636});
    EXPECT_EQ(Screen::Settings().qualityLevel, 0);
    Step(1);
    // The taps landed above the lobby's cards, so an unchanged list of views shows that none of
    // them reached the game.
    EXPECT_EQ(Views(), views);

    TapAt({612, 335});
    TapAt({360, 636});
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(DebugOverlays, TheConsoleShowsTheCrashOfAnEarlierRun) {
    // The crash happens in a child process, so the test itself lives on. The launch further down
    // then has to find the report the child left behind.
    EXPECT_EXIT(
        {
            platform::crash_test::LeaveNoCoreFile();
            // The sanitizer's own handler would end the run in its own way.
            std::signal(SIGSEGV, SIG_DFL);
            StartGame();
            raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "fatal: SIGSEGV; the report is ");

    Game();
    AppConst::Get().IsEnableAssistConsole = true;
    StartGame();
    Step(1);
    // Exactly one entry, so the crash must be neither missed nor reported twice.
    EXPECT_EQ(std::ranges::count_if(LogEntries(),
                                    [](const LogEntry& entry) {
                                        return entry.kind == LogKind::Error &&
                                               entry.message.starts_with("An earlier run crashed (SIGSEGV)");
                                    }),
              1);
    EXPECT_EQ(TextsIn(GuiColors::kRed), 1) << "the frame rate button";
}

TEST_F(DebugOverlays, TheLogViewerOpensOnItsCirclesAndKeepsTheNewestLines) {
    StartGame();
    EXPECT_FALSE(Logged("Init Assist"));
    const Ref<LogViewer> viewer = EngineLauncher::LogViewer();
    EXPECT_EQ(viewer->gestureCount, 50);
    // Lowered from 50 to keep the strokes short.
    viewer->gestureCount = 3;

    std::vector<Vec2> zigzag;
    // Swings between x 500 and 200 while moving down: plenty of movement, but no turn around a
    // centre.
    for (int i = 0; i < 20; ++i)
        zigzag.push_back({i % 2 ? 200.f : 500.f, 700.f + static_cast<float>(i) * 10});
    // The first two strokes make four circles together, more than the three needed. The viewer
    // stays shut because circles are not added up across strokes.
    for (const std::vector<Vec2>& stroke : {Circles(2, 150), Circles(2, 150), zigzag}) {
        Stroke(stroke);
        EXPECT_FALSE(viewer->IsShown());
    }
    Stroke(Circles(3, 150));
    ASSERT_TRUE(viewer->IsShown());
    PressKey(Key::Back);
    EXPECT_FALSE(viewer->IsShown());

    for (std::size_t i = 0; i < LogViewer::kMaxLines + 7; ++i) Log::Info(Format("line {0}", i));
    Stroke(Circles(3, 150));
    // Scrolls far enough to reach the top. The taps that follow pick the first line, copy it and
    // close the viewer.
    Input::Get().Post({.kind = InputEvent::Kind::Wheel, .position = {360, 400}, .wheel = 1000});
    Step();
    TapAt({360, 180});
    TapAt({396, 48});
    EXPECT_EQ(Device::Clipboard(), "line 7");
    TapAt({644, 48});
    EXPECT_FALSE(viewer->IsShown());
}

TEST_F(DebugOverlays, ScratchingInCirclesIsNoGesture) {
    StartGame();
    EngineLauncher::LogViewer()->gestureCount = 2;
    Tap("MainUI/list_main/0/item_bg");
    AwaitView("DailyScratchPageUI");
    // Twice the circles needed, but on the scratch page they belong to the game.
    Stroke(Circles(4, 100));
    EXPECT_FALSE(EngineLauncher::LogViewer()->IsShown());
}

}  // namespace
}  // namespace Astrolith
