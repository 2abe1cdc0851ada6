#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// A program beside this one, one of whose outputs is read as it is written. It is killed at the end.
class StartedProgram {
public:
    /// `words` begins with the program's name. `output` is STDOUT_FILENO or STDERR_FILENO.
    explicit StartedProgram(std::vector<std::string> words, int output = STDERR_FILENO);
    StartedProgram(const StartedProgram&) = delete;
    ~StartedProgram();

    /// The next line that passes `wanted`. Throws when the program ends or the patience runs out first.
    std::string AwaitLine(const std::function<bool(std::string_view)>& wanted,
                          std::chrono::seconds patience = std::chrono::seconds(30));
    /// Real time since the start.
    double Milliseconds() const;
    /// Asks it to stop with SIGTERM, and gives the real milliseconds until it has ended, or NAN when it has
    /// not ended within the patience.
    double MillisecondsToStop(std::chrono::seconds patience);
    pid_t Id() const { return id_; }

private:
    using Clock = std::chrono::steady_clock;

    std::string name_;
    Clock::time_point start_;
    pid_t id_ = 0;
    bool hasEnded_ = false;
    int output_ = -1;
    std::string unread_;
};

}  // namespace bench
