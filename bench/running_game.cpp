/*
 * Starts the game on SDL's dummy video driver, steps it until the lobby opens, and lets benchmarks
 * drive it from there. Waiting goes through Settle, which paints once at its end; measured frames
 * go through DrawnFrame, which counts those that painted something. RequirePainting judges a run
 * by that count, so it belongs after the counted loop.
 */
#include "bench/running_game.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/shell/common/common_const.h"
#include "app/shell/common/common_init_ctrl.h"
#include "framework/ui/ui_mgr.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace bench {

using namespace ProjectApp;

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX") {
    // mkdtemp writes its own letters over the X's in place, so path_ then holds the folder's real
    // name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With the error code, a failed removal does not throw out of the destructor, which would end
    // the process.
    std::filesystem::remove_all(path_, ignored);
}

RunningGame::RunningGame(const std::function<void()>& launched)
    : game_(Make<programs::Game>(
          programs::GameOptions{.dataFolder = dataFolder_.Path(), .isDriven = true, .seed = 1})) {
    // SDL reads the hint when its video starts, so this must come before the window. The override
    // priority beats an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Display::Get().OpenWindow("Benchmark");
    game_->Launch();
    GameStartConst::Get().OpenReferralCode = false;
    CommonConst::SetOpenBroadcastFunc(false);
    launched();

    constexpr int kLongestStartSeconds = 30;
    while (!IsOpen("MainUI")) {
        if (Time::RealNow() > kLongestStartSeconds)
            throw std::runtime_error("the game did not reach the lobby");
        const auto frameStart = std::chrono::steady_clock::now();
        const double start = CpuMilliseconds();
        DrawnFrame();
        // Overwritten at each frame, so the value of the one that opened the lobby stays. The rest
        // between frames is left out.
        lobbyMilliseconds_ = CpuMilliseconds() - start;
        RestAfter(frameStart);
    }
    Settle(2);
    // The start's paintings must not count towards a benchmark's own.
    paintedFrames_ = 0;
}

RunningGame::~RunningGame() {
    game_->Quit();
    game_ = nullptr;
    TearDownProcess();
}

void RunningGame::Settle(double seconds) {
    const double end = Time::RealNow() + seconds - Time::kTolerance;
    do {
        const auto frameStart = std::chrono::steady_clock::now();
        Engine::Get().StepFrame();
        RestAfter(frameStart);
    } while (Time::RealNow() < end && !Engine::Get().IsQuitRequested());
    // Not through DrawnFrame, so that this painting is not counted.
    Display::Get().DrawFrame();
}

void RunningGame::RestAfter(std::chrono::steady_clock::time_point frameStart) {
    // In real time while views wait to be drawn ahead, as in the window; otherwise only its first step.
    Engine& engine = Engine::Get();
    if (!UIMgr::Instance()->IsPreparingAhead()) return engine.RunIdleStep();
    engine.Rest(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(engine.FrameSeconds())));
}

void RunningGame::Tap(std::string_view path) {
    programs::Driver::Tap(path);
    Settle();
}

bool RunningGame::IsOpen(std::string_view view) const {
    return UIMgr::Instance()->IsExistUI(view);
}

bool RunningGame::DrawnFrame() {
    Engine::Get().StepFrame();
    const bool hasPainted = Display::Get().DrawFrame();
    paintedFrames_ += hasPainted;
    return hasPainted;
}

void RunningGame::RequirePainting(benchmark::State& state) const {
    // After 500 iterations 450 paintings are enough, and 449 fail the case.
    if (paintedFrames_ < state.iterations() * 9 / 10) state.SkipWithError("too many frames painted nothing");
}

void RunningGame::ScrolledFrame(ScrollPane& scroll) {
    const float next = scroll.Position() + pixelsPerFrame_;
    // With a range of 1000, a step from 990 would reach 1013.5, so the direction flips and the
    // scroll goes to 966.5.
    if (next < 0 || next > scroll.Range()) pixelsPerFrame_ = -pixelsPerFrame_;
    scroll.SetPosition(scroll.Position() + pixelsPerFrame_);
    DrawnFrame();
}

}  // namespace bench
