/*
 * Runs a neighbouring executable with one of its outputs tied to a pipe, so that a benchmark can
 * wait for certain lines and time them. The constructor starts both the child and the clock that
 * Milliseconds and the patience of AwaitLine count from. AwaitLine collects the pipe's bytes in
 * unread_ and takes whole lines off its front, so each call goes on where the last one stopped.
 * Once MillisecondsToStop has reaped the child, hasEnded_ keeps the destructor from signalling
 * that process id again.
 */
#include "bench/started_program.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace bench {

StartedProgram::StartedProgram(std::vector<std::string> words, int output) : name_(words.front()) {
    // Only the last part of this executable's own path changes: from /out/bench, the name
    // "pelmora" gives /out/pelmora.
    words.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name_);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], output);
    // Taken before the spawn, so that creating the process counts too.
    start_ = Clock::now();
    const int error = posix_spawn(&id_, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, read would never report the end of the output after
    // the child exits.
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + name_);
}

StartedProgram::~StartedProgram() {
    if (!hasEnded_) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(output_);
}

std::string StartedProgram::AwaitLine(const std::function<bool(std::string_view)>& wanted,
                                      std::chrono::seconds patience) {
    for (char chunk[4096]; Clock::now() - start_ < patience;) {
        // A chunk may hold several lines or end inside one; the unfinished rest stays in unread_
        // for the next read.
        for (size_t end; (end = unread_.find('\n')) != std::string::npos;) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            if (wanted(line)) return line;
        }
        const ssize_t size = read(output_, chunk, sizeof chunk);
        if (size <= 0) break;
        unread_.append(chunk, static_cast<size_t>(size));
    }
    throw std::runtime_error(name_ + " did not say what it should");
}

double StartedProgram::Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
}

double StartedProgram::MillisecondsToStop(std::chrono::seconds patience) {
    const auto asked = Clock::now();
    kill(id_, SIGTERM);
    while (Clock::now() - asked < patience) {
        // WNOHANG gives 0 while the child still runs, so the result is about a millisecond coarse.
        if (waitpid(id_, nullptr, WNOHANG) == id_) {
            hasEnded_ = true;
            return std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return NAN;
}

}  // namespace bench
