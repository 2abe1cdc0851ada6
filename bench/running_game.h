#pragma once

#include <string>
#include <string_view>

#include "platform/toolkit/scroll_pane.h"
#include "programs/common/driver.h"
#include "programs/common/game.h"

namespace bench {

/// The real game at 720x1280 with a new account, started as far as the lobby, with no pop-up over it and the
/// ticker off. `programs::Driver` plays it:
///
///     bench::RunningGame game;
///     game.Tap("MainUI/list_main/0/item_bg");
///     for ([[maybe_unused]] auto iteration : state) game.DrawnFrame();
class RunningGame {
public:
    RunningGame();
    ~RunningGame();

    /// That much game time, then one painting, so that the next drawn frame pays only for what changes.
    void Settle(double seconds = 1);
    /// Taps, and lets the game settle.
    void Tap(std::string_view path);
    bool IsOpen(std::string_view view) const;

    /// One whole frame, its logic and its painting. False when nothing on the screen had changed.
    bool DrawnFrame();
    /// A drawn frame of a brisk swipe that turns at either end, so that rows keep coming into view.
    void ScrolledFrame(platform::ScrollPane& scroll);

    programs::Game& Game() const { return *game_; }

private:
    std::string dataFolder_;
    platform::Ref<programs::Game> game_;
    float pixelsPerFrame_ = 23.5f;
};

}  // namespace bench
