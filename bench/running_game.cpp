#include "bench/running_game.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/shell/common/common_const.h"
#include "app/shell/common/common_init_ctrl.h"
#include "framework/ui/ui_mgr.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"

namespace bench {

using namespace ProjectApp;

namespace {

constexpr int kLongestStartSeconds = 30;

std::string MakeTempFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "pelmora-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    return folder;
}

}  // namespace

RunningGame::RunningGame()
    : dataFolder_(MakeTempFolder()),
      game_(Make<programs::Game>(
          programs::GameOptions{.dataFolder = dataFolder_, .isDriven = true, .seed = 1})) {
    game_->Launch();
    GameStartConst::Get().OpenReferralCode = false;
    CommonConst::SetOpenBroadcastFunc(false);
    for (int second = 0; !IsOpen("MainUI"); ++second) {
        if (second == kLongestStartSeconds) throw std::runtime_error("the game did not reach the lobby");
        Engine::Get().Step(1);
    }
    Settle();
}

RunningGame::~RunningGame() {
    game_->Quit();
    game_ = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void RunningGame::Settle(double seconds) {
    Engine::Get().Step(seconds);
    Display::Get().DrawFrame();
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
    return Display::Get().DrawFrame();
}

void RunningGame::ScrolledFrame(ScrollPane& scroll) {
    const float next = scroll.Position() + pixelsPerFrame_;
    if (next < 0 || next > scroll.Range()) pixelsPerFrame_ = -pixelsPerFrame_;
    scroll.SetPosition(scroll.Position() + pixelsPerFrame_);
    DrawnFrame();
}

}  // namespace bench
