/*
 * Kills a child process with SIGSEGV as soon as its game exists, then starts the game in the
 * parent and checks that it tells of the report the child left in the data folder. The child has
 * to die before StartGame, which looks for earlier reports.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "platform/base/files.h"
#include "tests/support/crashes.h"
#include "tests/support/game_test.h"

using namespace platform;
using testing::HasSubstr;

namespace {

using CrashAtStartTest = GameTest;

TEST_F(CrashAtStartTest, ACrashBeforeTheLoginLeavesAReportThatTheNextStartTellsOf) {
    // The block runs in the child, so the reset signal handler and the death leave the parent
    // untouched; just the report file remains.
    EXPECT_EXIT(
        {
            crash_test::LeaveNoCoreFile();
            std::signal(SIGSEGV, SIG_DFL);
            Game();
            kill(getpid(), SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "fatal: SIGSEGV");

    StartGame();
    EXPECT_TRUE(Logged("An earlier run crashed (SIGSEGV); its report is CrashReports/crash-"));
    std::vector<std::string> reports;
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder + "/CrashReports")) {
        if (file.path().string().ends_with(".reported.txt")) reports.push_back(ReadFile(file.path()).value());
    }
    // Stops the test unless there is exactly one, as entry 0 is read next.
    ASSERT_EQ(reports.size(), 1);
    // What is known before the login: the version, but no player.
    EXPECT_THAT(reports[0], testing::ContainsRegex("\nversion: [0-9.]+\nuser: \n"));
}

}  // namespace
