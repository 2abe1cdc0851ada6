/*
 * Lets child processes die in different ways, then checks in the parent what the crash agent left
 * on disk and says at the next start. EXPECT_EXIT forks the child, where Prepare sets up the
 * signals and the agent before the fault. ReportOfTheCrash then restarts the engine in the parent
 * and reads the report from the folder that both processes share. It expects exactly one report,
 * so tests that crash in a loop empty the folder before each turn. The later tests need no crash:
 * they plant files or write log entries.
 */
#include "platform/engine/crash_agent.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <thread>

#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "tests/support/crashes.h"
#include "tests/support/engine_test.h"

namespace platform {

/// The crashes, under names that a report's backtrace must show once the next start has named its frames.
namespace crash_test {

/// UBSan would stop it first.
[[gnu::noinline, gnu::no_sanitize("null")]] void WriteThroughNull() {
    // The pointer itself is volatile, so the compiler has to load it and cannot tell that it is
    // null. Otherwise it could drop the store or put a trap in its place, and the child would not
    // die of SIGSEGV.
    int* volatile address = nullptr;
    *address = 1;
}

[[gnu::noinline]] void ReadPastTheEndOfAMappedFile() {
    const std::string path = Device::DataFolder() + "/empty";
    // O_TRUNC leaves the file without a byte, so the page mapped from it lies wholly past its end.
    // The mapping itself works; touching it raises SIGBUS, as no file data backs the address.
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    const void* page = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, file, 0);
    static_cast<void>(*static_cast<const volatile char*>(page));
}

[[gnu::noinline]] void SendSigfpe() {
    raise(SIGFPE);
}

[[gnu::noinline]] void ExecuteAnIllegalInstruction() {
    __builtin_trap();
}

[[gnu::noinline]] void Abort() {
    std::abort();
}

[[gnu::noinline]] void Throw() {
    // The expected cause has a space where this message has its line break, so that the cause
    // stays one line of the report.
    throw std::runtime_error("the cause\non two lines");
}

void ThrowInAThread() {
    // An exception that leaves a thread's function calls std::terminate, and so abort. Thrown
    // straight from the statement of EXPECT_EXIT, it would be caught by gtest instead. The join
    // holds this thread until the process ends.
    std::thread(&Throw).join();
}

}  // namespace crash_test

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr auto kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
/// Reports name the player by this digest of the id.
const std::string kSomeone = Sha256Hex("someone").substr(0, 16);

class CrashAgentTest : public EngineTest {
protected:
    static std::string Folder() { return Device::DataFolder() + "/CrashReports"; }

    static std::vector<std::string> Files() {
        std::vector<std::string> names;
        std::error_code missing;
        // With an error code, a folder that does not exist gives no names instead of an exception;
        // a test that polls for the first report relies on it.
        for (const auto& file : std::filesystem::directory_iterator(Folder(), missing))
            names.push_back(file.path().filename().string());
        std::ranges::sort(names);
        return names;
    }

    // The last default is the start's delay in milliseconds. At zero, what the start logs about an
    // earlier crash can be checked as soon as this returns.
    static void StartAgent() {
        CrashAgent& agent = CrashAgent::Get();
        agent.SetDefaults("en", "1.2", "someone", 0);
        agent.Start("0123456789");
        agent.EnableExceptionHandler();
    }

    /// Runs in the child that is to crash. By default the signals' own actions come before the agent, as in a
    /// build without the sanitizers, whose handlers would end the process in their own way.
    static void Prepare(void (*previousSegvHandler)(int) = SIG_DFL) {
        crash_test::LeaveNoCoreFile();
        // The agent hands a crash on to the handler that was there before it, so all are set
        // before StartAgent. The SIGSEGV handler comes after the loop, which would reset it to the
        // default.
        for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
        std::signal(SIGSEGV, previousSegvHandler);
        StartAgent();
    }

    std::vector<std::string> LoggedErrors() const {
        std::vector<std::string> errors;
        for (const LogEntry& entry : LogEntries()) {
            if (entry.kind == LogKind::Error) errors.push_back(entry.message);
        }
        return errors;
    }

    /// The next run: its start tells of the crash once, and the one after that says nothing.
    std::string ReportOfTheCrash(std::string_view cause) {
        RestartEngine();
        ClearLog();
        StartAgent();
        const std::vector<std::string> files = Files();
        EXPECT_THAT(files, ElementsAre(testing::EndsWith(".reported.txt")));
        // gtest's ASSERT macros need a function that returns void, so this returns by hand before
        // files[0] could reach into an empty list. The empty text then fails the caller's
        // expectations too.
        if (files.size() != 1) return {};
        EXPECT_THAT(LoggedErrors(), ElementsAre("An earlier run crashed (" + std::string(cause) +
                                                "); its report is CrashReports/" + files[0]));
        struct stat status = {};
        stat((Folder() + "/" + files[0]).c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0600);

        // The report is still in the folder, but its name now ends in .reported.txt, so this start
        // has nothing left to tell.
        RestartEngine();
        ClearLog();
        StartAgent();
        EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
        return ReadFile(Folder() + "/" + files[0]).value_or("");
    }
};

TEST_F(CrashAgentTest, WritesOneReportForEachKindOfCrashAndTellsOfItAtTheNextStart) {
    // The signal is what must kill the child, the cause what the report must say. They differ for
    // the exception, which ends in SIGABRT but is reported by its text.
    const struct {
        const char* name;
        void (*crash)();
        int signal;
        std::string_view cause;
    } kCrashes[] = {
        {"a write through null", &crash_test::WriteThroughNull, SIGSEGV, "SIGSEGV"},
        {"a stack overflow", &crash_test::OverflowTheStack, SIGSEGV, "SIGSEGV"},
        {"a read past the end of a mapped file", &crash_test::ReadPastTheEndOfAMappedFile, SIGBUS, "SIGBUS"},
        {"a SIGFPE that was sent", &crash_test::SendSigfpe, SIGFPE, "SIGFPE"},
        {"an illegal instruction", &crash_test::ExecuteAnIllegalInstruction, SIGILL, "SIGILL"},
        {"abort", &crash_test::Abort, SIGABRT, "SIGABRT"},
        {"an uncaught exception", &crash_test::ThrowInAThread, SIGABRT,
         "uncaught exception: the cause on two lines"},
    };
    for (const auto& crash : kCrashes) {
        SCOPED_TRACE(crash.name);
        RestartEngine();
        std::filesystem::remove_all(Folder());
        // The parentheses keep the comma from splitting the macro's arguments. The child must
        // still die of the original signal after the report is written; the last argument is a
        // pattern for its standard error.
        EXPECT_EXIT((Prepare(), crash.crash()), testing::KilledBySignal(crash.signal),
                    "fatal: " + std::string(crash.cause) + "; the report is ");

        const std::string report = ReportOfTheCrash(crash.cause);
        EXPECT_THAT(report, testing::StartsWith("cause: " + std::string(crash.cause) + "\ntime: 20"));
        EXPECT_THAT(report,
                    HasSubstr("\napp: 0123456789\nchannel: en\nversion: 1.2\nuser: " + kSomeone + "\n"));
        EXPECT_THAT(report, Not(HasSubstr("someone")));
        // Each frame has the module and offset that addr2line takes; the next start named the functions.
        EXPECT_THAT(report, testing::ContainsRegex("\nbacktrace:\n#0 0x[0-9a-f]+ [^ ]+\\+0x[0-9a-f]+"));
        EXPECT_THAT(report, HasSubstr(" platform::crash_test::"));
    }
}

TEST_F(CrashAgentTest, HandsTheCrashOnToTheHandlerBeforeIt) {
    // The handler passed to Prepare was there before the agent's. Exit code 42 shows that it ran,
    // and the message and the report show that the agent had done its work first.
    EXPECT_EXIT(
        {
            // Like a sanitizer's handler, it needs the real fault.
            Prepare([](int) { _exit(42); });
            crash_test::WriteThroughNull();
        },
        testing::ExitedWithCode(42), "fatal: SIGSEGV");
    EXPECT_THAT(ReportOfTheCrash("SIGSEGV"), HasSubstr("crash_test"));
}

TEST_F(CrashAgentTest, ASecondCrashWhileTheReportIsWrittenLetsItFinish) {
    const struct {
        const char* name;
        bool isOnTheWritingThread;
        std::function<bool(int)> ending;
    } kSecondCrashes[] = {
        {"on another thread, which waits", false, testing::KilledBySignal(SIGSEGV)},
        // Either signal may end it, but not the watchdog of a hanging handler.
        {"on the thread that writes, which holds it back", true,
         [](int status) { return WIFSIGNALED(status) && WTERMSIG(status) != SIGALRM; }},
    };
    for (const auto& second : kSecondCrashes) {
        SCOPED_TRACE(second.name);
        RestartEngine();
        std::filesystem::remove_all(Folder());
        EXPECT_EXIT(
            {
                Prepare();
                std::thread([writer = pthread_self(), isOnTheWritingThread = second.isOnTheWritingThread] {
                    // A file in the folder shows that the agent has begun its report, so the
                    // second signal is sent no earlier than that.
                    while (Files().empty()) {
                    }
                    // In the capture, pthread_self() names the thread that goes on to write
                    // through null; here it names the detached thread itself.
                    pthread_kill(isOnTheWritingThread ? writer : pthread_self(), SIGBUS);
                }).detach();
                crash_test::WriteThroughNull();
            },
            second.ending, "fatal: SIGSEGV");
        EXPECT_THAT(ReportOfTheCrash("SIGSEGV"), HasSubstr("crash_test"));
    }
}

TEST_F(CrashAgentTest, ACrashWhileAnotherThreadLoadsALibraryIsReportedWithoutWaitingForTheLoader) {
    const auto crash = [] {
        Prepare();
        // The library learns the number of the write end from the environment, and the read
        // returns only when a byte arrives, so dlopen is under way at the crash. A failed pipe or
        // read aborts, and SIGABRT does not pass for the expected SIGSEGV.
        int loading[2] = {};
        if (pipe(loading) != 0) std::abort();
        // The loader holds its lock while the library's constructor waits for good.
        setenv("PELMORA_SLOW_LIBRARY_PIPE", std::to_string(loading[1]).c_str(), 1);
        std::thread([] { dlopen(PELMORA_SLOW_LIBRARY, RTLD_NOW); }).detach();
        char byte = 0;
        if (read(loading[0], &byte, 1) != 1) std::abort();
        crash_test::WriteThroughNull();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "fatal: SIGSEGV");
    EXPECT_THAT(ReportOfTheCrash("SIGSEGV"), HasSubstr("crash_test::WriteThroughNull"));
}

TEST_F(CrashAgentTest, ReadsTagsThatAnotherThreadChangesWhole) {
    // Two lengths far apart make a mixed read visible: the text of one value with the length of
    // the other matches neither expected report.
    static const std::string longChannel(2000, 'c');
    const auto crash = [] {
        Prepare();
        // The detached thread holds a reference to this local, which stays alive because the
        // lambda never returns: the write through null ends the process.
        std::atomic<bool> isChanging = false;
        std::thread([&isChanging] {
            for (int change = 0;; ++change) {
                CrashAgent::Get().SetDefaults(change % 2 ? longChannel : "en", "1.2", "someone", 0);
                isChanging = true;
            }
        }).detach();
        while (!isChanging) {
        }
        crash_test::WriteThroughNull();
    };
    for (int run = 0; run < 5; ++run) {
        RestartEngine();
        std::filesystem::remove_all(Folder());
        EXPECT_EXIT(crash(), testing::KilledBySignal(SIGSEGV), "fatal: SIGSEGV");
        const std::string tail = "\nversion: 1.2\nuser: " + kSomeone + "\n";
        EXPECT_THAT(
            ReportOfTheCrash("SIGSEGV"),
            testing::AnyOf(HasSubstr("\nchannel: en" + tail), HasSubstr("\nchannel: " + longChannel + tail)));
    }
}

TEST_F(CrashAgentTest, KeepsTheNewestTwentyReportsOfCrashes) {
    // Ten digits of time follow nine, so the order is by number.
    for (int i = 0; i < 25; ++i) {
        // Sorted as text, crash-1000000000 would come before crash-999999990 and newer reports
        // would be dropped. The second number falls while the time rises, so ordering by that
        // fails as well.
        const std::string name =
            Format("crash-{0}-{1}{2}", 999'999'990 + i, 100 - i, i % 2 ? ".reported.txt" : ".txt");
        WriteFileAtomically(Folder() + "/" + name, "cause: SIGSEGV\n");
    }
    StartAgent();
    std::vector<std::string> kept;
    // The five oldest, 0 to 4, are gone, and the start has marked all the others as reported.
    for (int i = 5; i < 25; ++i)
        kept.push_back(Format("crash-{0}-{1}.reported.txt", 999'999'990 + i, 100 - i));
    std::ranges::sort(kept);
    EXPECT_EQ(Files(), kept);
    // Of the kept numbers 5 to 24, the ten even ones came without the mark, so only they are told
    // of; the deleted 0, 2 and 4 are not.
    EXPECT_THAT(LoggedErrors(), SizeIs(10));
}

TEST_F(CrashAgentTest, ReportsLogEntriesFromItsLevelWithItsTags) {
    CrashAgent& agent = CrashAgent::Get();
    const Ref<Object> owner = Make<Object>();
    agent.SetDebugMode(true);
    agent.SetDefaults("en", "1.2", "someone", 0);
    agent.SetReportLevel(CrashAgent::Level::Warning);
    agent.SetLogCallback({owner, [] { return std::string("the last lines"); }});
    agent.Start("0123456789");
    agent.SetUserId("another");
    agent.SetSceneTag(7);
    EXPECT_TRUE(Logged("CrashAgent: started, reporting from level warning"));

    Log::Info("below the level");
    Log::Warning("reported");
    EXPECT_THAT(Files(), ElementsAre("reports.jsonl"));
    // Parsing fails unless the file holds exactly one report.
    const Json report = Json::Parse(ReadFile(Folder() + "/reports.jsonl").value());
    EXPECT_EQ(report["message"], "reported");
    EXPECT_EQ(report["user"], Sha256Hex("another").substr(0, 16));
    EXPECT_EQ(report["scene"], 7);
    EXPECT_EQ(report["log"], "the last lines");

    struct stat status = {};
    stat((Folder() + "/reports.jsonl").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600);
    stat(Folder().c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0700);
}

// As on a full disk: every report fails alike, and one line says so rather than one exception each.
TEST_F(CrashAgentTest, AFileThatCannotBeWrittenIsToldOfOnceAndItsReportsAreKept) {
    StartAgent();
    CrashAgent::Get().SetReportLevel(CrashAgent::Level::Error);
    // A directory under the name of the temporary file makes each write fail, even for root, whom
    // permissions would not stop.
    const std::string blocker = Folder() + "/reports.jsonl.tmp";
    std::filesystem::create_directories(blocker + "/inside");
    // What the agent logs reaches no listener, so standard error is where it shows.
    testing::internal::CaptureStderr();
    for (int error = 0; error < 20; ++error) Log::Error(Format("failure {0}", error));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    EXPECT_FALSE(Contains(written, "exception")) << written;
    // Twenty errors, the agent's one line and the empty piece that Split gives after the last line
    // break make 22.
    EXPECT_EQ(Split(written, '\n').size(), 20u + 1 + 1) << written;
    EXPECT_TRUE(
        Contains(written, "error: CrashAgent: Cannot write " + Folder() +
                              "/reports.jsonl: Is a directory; the reports are kept in memory until it "
                              "can be written\n"))
        << written;

    std::filesystem::remove_all(blocker);
    Log::Error("written at last");
    // The first write that works brings the twenty kept reports along with the new one. Trim takes
    // off the last line break, so no empty piece is counted.
    EXPECT_EQ(Split(Trim(ReadFile(Folder() + "/reports.jsonl").value()), '\n').size(), 21u);
}

TEST(RepeatFilter, TellsACauseOnceAndAgainWhenItChangesOrAMinuteHasPassed) {
    RepeatFilter filter;
    // Times are in seconds. The change back at 61 starts the minute anew, so 120 is only 59
    // seconds on and stays silent, while 121.5 is 60.5 seconds on and is told.
    const std::pair<const char*, double> causes[] = {
        {"disk full", 0},  {"disk full", 1},   {"disk full", 59},   {"read-only", 60},
        {"disk full", 61}, {"disk full", 120}, {"disk full", 121.5}};
    std::vector<bool> told;
    for (const auto& [cause, now] : causes) told.push_back(filter.IsDue(cause, now));
    EXPECT_THAT(told, ElementsAre(true, false, false, true, true, false, true));
}

TEST_F(CrashAgentTest, ReportsThatOthersCouldReadAreNarrowedAtTheStart) {
    const std::string file = Folder() + "/reports.jsonl";
    WriteFileAtomically(file, "{}\n");
    chmod(file.c_str(), 0644);
    CrashAgent::Get().Start("0123456789");
    struct stat status = {};
    stat(file.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

TEST_F(CrashAgentTest, WaitsItsStartDelayAndQuitsAfterAReportedException) {
    WriteFileAtomically(Folder() + "/crash-1715774000-77.txt",
                        "cause: SIGILL\ntime: 2024-05-15 11:53:20 UTC\n");
    CrashAgent& agent = CrashAgent::Get();
    // The delay is 500 milliseconds: the steps below reach 0.4 seconds, before the start, and then
    // 0.6, after it.
    agent.SetDefaults("en", "1.2", "someone", 500);
    agent.SetQuitAfterCrash(true);
    agent.Start("0123456789");
    // This comes too early for the agent: it causes neither a report nor a request to quit.
    Log::Write(LogKind::Exception, "before the start");
    Step(0.4);
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
    EXPECT_FALSE(Engine::Get().IsQuitRequested());

    Step(0.2);
    EXPECT_THAT(LoggedErrors(), ElementsAre("An earlier run crashed (SIGILL); its report is "
                                            "CrashReports/crash-1715774000-77.reported.txt"));
    Log::Write(LogKind::Exception, "reported");
    EXPECT_THAT(TakeExceptions(), SizeIs(2));
    Step();
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
    EXPECT_THAT(Files(), ElementsAre("crash-1715774000-77.reported.txt", "reports.jsonl"));
    EXPECT_EQ(Json::Parse(ReadFile(Folder() + "/reports.jsonl").value())["message"], "reported");
}

}  // namespace
}  // namespace platform
