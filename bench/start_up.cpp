#include <algorithm>
#include <cmath>

#include "bench/running_game.h"
#include "bench/started_program.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"

// The real programs in real time, on the display if there is one.

namespace {

/// From the start of the program until it reports that view, or anything, on the screen.
double MillisecondsUntilShown(bench::StartedProgram& program, std::string_view view = "") {
    program.AwaitLine([&](std::string_view line) {
        return platform::Contains(line, "On screen") && platform::Contains(line, view);
    });
    return program.Milliseconds();
}

/// Each is a first start, which also has to create the account.
std::vector<bench::Figure> TimeStarts() {
    constexpr int kStarts = 7;
    constexpr double kFixedWaits = 600;
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    const std::string picture = platform::Device::AssetsFolder() + "/UI/A002_bigBackground/ground_rays.png";

    double bare = INFINITY;
    double firstFrame = INFINITY;
    double lobby = INFINITY;
    for (int start = 0; start < kStarts; ++start) {
        {
            bench::StartedProgram window({"pelmora-bare-window", picture});
            bare = std::min(bare, MillisecondsUntilShown(window));
        }
        const bench::TempFolder data;
        bench::StartedProgram game({"pelmora", "--verbose", "--data-dir", data.Path()});
        firstFrame = std::min(firstFrame, MillisecondsUntilShown(game));
        lobby = std::min(lobby, MillisecondsUntilShown(game, " MainUI"));
    }
    return {{"start/bare window", bare},
            {"start/first frame", firstFrame, "start/bare window", 1.5},
            {"start/lobby, beyond the fixed waits", lobby - kFixedWaits, "start/bare window", 3}};
}

const bench::Registration starts(bench::Survey{"start", TimeStarts});

}  // namespace
