// Overflows the stack of each kind of thread in a child process, and checks that the child leaves a crash
// report and ends by SIGSEGV. Run it in a build without the sanitizers: they give every thread a signal stack
// of their own, and so hide a thread that lacks one.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/files.h"
#include "platform/base/thread.h"
#include "platform/engine/crash_agent.h"
#include "platform/engine/device.h"
#include "tests/support/crashes.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

void Overflow() {
    crash_test::OverflowTheStack();
}

const struct {
    const char* thread;
    void (*crash)();
} kCases[] = {
    {"the thread that armed the agent", &Overflow},
    {"a started thread", [] { StartThread(&Overflow).join(); }},
    {"a thread that runs aside", [] { RunAside(&Overflow).wait(); }},
};

bool LeavesAReport(void (*crash)(), const std::string& folder) {
    fs::remove_all(folder);
    const pid_t child = fork();
    if (child == 0) {
        crash_test::LeaveNoCoreFile();
        Device::SetDataFolder(folder);
        CrashAgent::Get().EnableExceptionHandler();
        crash();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGSEGV) return false;
    std::error_code error;
    for (const auto& file : fs::directory_iterator(folder + "/CrashReports", error)) {
        if (ReadFile(file.path()).value_or("").starts_with("cause: SIGSEGV\n")) return true;
    }
    return false;
}

}  // namespace

int main() {
    std::string folder = fs::temp_directory_path() / "pelmora-crash-check-XXXXXX";
    if (!mkdtemp(folder.data())) return EXIT_FAILURE;
    int failures = 0;
    for (const auto& check : kCases) {
        const bool isReported = LeavesAReport(check.crash, folder + "/data");
        std::printf("%s: a stack overflow on %s\n", isReported ? "reported" : "NO REPORT", check.thread);
        failures += isReported ? 0 : 1;
    }
    fs::remove_all(folder);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
