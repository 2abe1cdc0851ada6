/*
 * Measures frames of the running game in its lobby: scrolling, a reward's fly-in and standing
 * still. Each case starts the game before its loop, so the start is not timed.
 */
#include "app/games/huge_win/huge_win_data.h"
#include "app/shell/messages.h"
#include "bench/harness.h"
#include "bench/running_game.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/toolkit/list.h"

namespace {

using namespace ProjectApp;
using bench::RunningGame;

void ScrollLobby(benchmark::State& state) {
    RunningGame game;
    const Ref<ScrollPane> scroll = programs::Driver::Find("MainUI/list_main").Cast<List>()->Scroll();
    for ([[maybe_unused]] auto iteration : state) game.ScrolledFrame(*scroll);
    game.RequirePainting(state);
}

void StartFlyIn(RunningGame& game) {
    // The dialog has to be open before its button can be tapped, hence the order.
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::HugeWinUI_Open,
                                           Make<HugeWinData>(RewardType::diamond, 1500.0));
    game.Settle();
    programs::Driver::Tap("HugeWinUI/com_reward/btn_get");
}

void FlyIn(benchmark::State& state) {
    RunningGame game;
    for ([[maybe_unused]] auto iteration : state) {
        // True on the first pass and whenever the animation has ended. Restarting it happens with
        // the clock stopped, so only the frames count.
        if (!game.IsOpen("RewardTransitionUI")) {
            state.PauseTiming();
            StartFlyIn(game);
            state.ResumeTiming();
        }
        game.DrawnFrame();
    }
    game.RequirePainting(state);
}

void RestInLobby(benchmark::State& state) {
    RunningGame game;
    for ([[maybe_unused]] auto iteration : state) {
        // The repetition then yields an error instead of a time, since a frame that draws is not
        // what this case measures.
        if (game.DrawnFrame()) return state.SkipWithError("something moves in the resting lobby");
    }
}

// The counts are fixed because every run has to start the game first.
// These move pixels more than they blend them, so they are judged against the copy as well.
const bench::Registration scrolling({"lobby/scrolling", ScrollLobby, bench::kFloor, 2, 500, bench::kCopy,
                                     1.5});
const bench::Registration flyIn({"lobby/big win with its fly-in", FlyIn, bench::kFloor, 4, 240, bench::kCopy,
                                 3});
// With a floor of 4 ms, an unchanged frame may take 0.2 ms.
const bench::Registration resting({"lobby/unchanged frame", RestInLobby, bench::kFloor, 0.05, 2000});

}  // namespace
