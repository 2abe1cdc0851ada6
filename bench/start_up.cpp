#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "bench/running_game.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"

// The real programs in real time, on the display if there is one.

namespace {

/// A program beside this one, whose log is read as it is written.
class StartedProgram {
public:
    explicit StartedProgram(std::vector<std::string> words) : name_(words.front()) {
        words.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name_);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
        log_ = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        start_ = Clock::now();
        const int error = posix_spawn(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) throw std::runtime_error("cannot start " + name_);
    }

    ~StartedProgram() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        close(log_);
    }

    /// From the start of the process until it reports that view, or anything, on the screen.
    double MillisecondsUntilShown(std::string_view view = "") {
        constexpr auto kPatience = std::chrono::seconds(30);
        for (char chunk[4096]; Clock::now() - start_ < kPatience;) {
            for (size_t end; (end = unread_.find('\n')) != std::string::npos;) {
                const std::string line = unread_.substr(0, end);
                unread_.erase(0, end + 1);
                if (platform::Contains(line, "On screen") && platform::Contains(line, view))
                    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
            }
            const ssize_t size = read(log_, chunk, sizeof chunk);
            if (size <= 0) break;
            unread_.append(chunk, static_cast<size_t>(size));
        }
        throw std::runtime_error(name_ + " did not show what it should");
    }

private:
    using Clock = std::chrono::steady_clock;

    std::string name_;
    Clock::time_point start_;
    pid_t id_ = 0;
    int log_ = -1;
    std::string unread_;
};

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
        bare = std::min(bare, StartedProgram({"pelmora-bare-window", picture}).MillisecondsUntilShown());
        const bench::TempFolder data;
        StartedProgram game({"pelmora", "--verbose", "--data-dir", data.Path()});
        firstFrame = std::min(firstFrame, game.MillisecondsUntilShown());
        lobby = std::min(lobby, game.MillisecondsUntilShown(" MainUI"));
    }
    return {{"start/bare window", bare},
            {"start/first frame", firstFrame, "start/bare window", 1.5},
            {"start/lobby, beyond the fixed waits", lobby - kFixedWaits, "start/bare window", 3}};
}

const bench::Registration starts(bench::Survey{"start", TimeStarts});

}  // namespace
