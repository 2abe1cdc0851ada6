#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "bench/harness.h"
#include "platform/toolkit/scroll_pane.h"
#include "programs/common/driver.h"
#include "programs/common/game.h"

namespace bench {

/// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// The real game at 720x1280 with a new account, started as far as the lobby, with no pop-up over it and the
/// ticker off. Like the floor, a drawn frame ends in SDL's pixels of a window that no display shows.
/// `programs::Driver` plays it:
///
///     bench::RunningGame game;
///     game.Tap("MainUI/list_main/0/item_bg");
///     for ([[maybe_unused]] auto iteration : state) game.DrawnFrame();
class RunningGame {
public:
    /// `launched` runs before the first frame.
    explicit RunningGame(const std::function<void()>& launched = [] {});
    ~RunningGame();

    /// The processor time of the frame in which the lobby first opened.
    double LobbyMilliseconds() const { return lobbyMilliseconds_; }

    /// That much game time, then one painting, so that the next drawn frame pays only for what changes.
    void Settle(double seconds = 1);
    /// Taps, and lets the game settle.
    void Tap(std::string_view path);
    bool IsOpen(std::string_view view) const;

    /// One whole frame, its logic and its painting. False when nothing on the screen had changed.
    bool DrawnFrame();
    /// A drawn frame of a brisk swipe that turns at either end, so that rows keep coming into view.
    void ScrolledFrame(platform::ScrollPane& scroll);

    /// Fails a case whose drawn frames had mostly nothing to paint, which would flatter it.
    void RequirePainting(benchmark::State& state) const;

    programs::Game& Game() const { return *game_; }

private:
    /// What the window does between frames.
    static void RestAfter(std::chrono::steady_clock::time_point frameStart);

    TempFolder dataFolder_;
    platform::Ref<programs::Game> game_;
    float pixelsPerFrame_ = 23.5f;
    double lobbyMilliseconds_ = 0;
    int paintedFrames_ = 0;
};

/// Each view, and each of its lists scrolled to and fro, as a capture (NAME.png) and as the window showed it
/// (NAME.shown.png), into `folder`. The encoding is fixed, so the files of two builds are the same byte for
/// byte when their pixels are.
void SaveScreens(const std::string& folder);

}  // namespace bench
