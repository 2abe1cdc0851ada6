#include "platform/engine/crash_agent.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/base/diagnostics.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace platform {

namespace {

/// A fault that repeats every frame must not fill the disk.
constexpr int kMaxReportsPerRun = 100;
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
/// Enough for the handler and the unwinder, with the sanitizers' larger frames.
constexpr size_t kAlternateStackBytes = 256 * 1024;
constexpr int kMaxFrames = 64;
/// How long a thread that crashes while another writes its report waits for that one to end the process.
constexpr int kWaitForOtherCrashMilliseconds = 3000;
constexpr unsigned kWriteSeconds = 10;

CrashAgent::Level LevelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Exception:
            return CrashAgent::Level::Exception;
        case LogKind::Error:
            return CrashAgent::Level::Error;
        case LogKind::Assert:
            return CrashAgent::Level::Assert;
        case LogKind::Warning:
            return CrashAgent::Level::Warning;
        default:
            return CrashAgent::Level::Log;
    }
}

std::string_view NameOf(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        default:
            return "SIGABRT";
    }
}

/// One line of a report, so that it cannot break the lines that a report is read by.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace_if(
        line, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

/// Text built without allocating, for the signal handler. What does not fit is cut off.
class RawText {
public:
    RawText& operator<<(std::string_view text) {
        const size_t count = std::min(text.size(), chars_.size() - 1 - size_);
        std::copy_n(text.data(), count, chars_.data() + size_);
        size_ += count;
        return *this;
    }
    RawText& operator<<(std::int64_t number) { return Padded(number, 1); }
    RawText& Padded(std::int64_t number, int width) {
        std::array<char, 24> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        for (auto count = end - digits.data(); count < width; ++count) *this << "0";
        return *this << std::string_view(digits.data(), end);
    }
    /// "2026-12-29 07:23:33 UTC".
    RawText& Date(std::time_t unixSeconds) {
        using namespace std::chrono;
        const sys_seconds time{seconds(unixSeconds)};
        const sys_days day = floor<days>(time);
        const year_month_day date(day);
        const hh_mm_ss clock(time - day);
        Padded(static_cast<int>(date.year()), 4) << "-";
        Padded(static_cast<unsigned>(date.month()), 2) << "-";
        Padded(static_cast<unsigned>(date.day()), 2) << " ";
        Padded(clock.hours().count(), 2) << ":";
        Padded(clock.minutes().count(), 2) << ":";
        return Padded(clock.seconds().count(), 2) << " UTC";
    }

    std::string_view Text() const { return {chars_.data(), size_}; }
    const char* CString() {
        chars_[size_] = '\0';
        return chars_.data();
    }

private:
    std::array<char, 4096> chars_{};
    size_t size_ = 0;
};

void WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(file, text.data(), text.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        text.remove_prefix(static_cast<size_t>(count));
    }
}

/// What the signal handler reads. Not ProcessWide, since a crash may come at any moment on any thread.
struct Catcher {
    /// Ends in "/", and stays as it is while the handlers are in place.
    std::string folder;
    bool isInstalled = false;
    /// The tag lines, written into the buffer that is not published and then published whole.
    std::array<std::string, 2> tags;
    std::atomic<const std::string*> publishedTags{nullptr};

    std::array<struct sigaction, kFatalSignals.size()> previousActions{};
    stack_t previousStack{};
    std::unique_ptr<char[]> stack;

    /// The thread that writes the report; the process has at most one.
    std::atomic<pid_t> reportingThread{0};
};

Catcher& TheCatcher() {
    static Catcher catcher;
    return catcher;
}

void PutBackPreviousActions() {
    Catcher& catcher = TheCatcher();
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &catcher.previousActions[i], nullptr);
}

/// Async-signal-safe calls only: no allocation, no locks, no stdio.
void WriteCrashReport(std::string_view cause) {
    const Catcher& catcher = TheCatcher();
    const std::time_t now = std::time(nullptr);
    RawText path;
    path << catcher.folder << "crash-" << std::int64_t{now} << "-" << std::int64_t{getpid()} << ".txt";
    const int file = open(path.CString(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    RawText note;
    note << "fatal: " << cause << (file < 0 ? "; cannot write " : "; the report is ") << path.Text() << "\n";
    if (file < 0) {
        WriteAll(STDERR_FILENO, note.Text());
        return;
    }
    // Should the unwinder hang on a broken stack, the process still ends.
    struct sigaction watchdog = {};
    watchdog.sa_handler = SIG_DFL;
    sigaction(SIGALRM, &watchdog, nullptr);
    alarm(kWriteSeconds);

    RawText head;
    head << "cause: " << cause << "\ntime: ";
    head.Date(now) << "\n";
    WriteAll(file, head.Text());
    if (const std::string* tags = catcher.publishedTags.load()) WriteAll(file, *tags);
    WriteAll(file, "backtrace:\n");
    std::array<void*, kMaxFrames> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), kMaxFrames), file);
    close(file);
    alarm(0);
    WriteAll(STDERR_FILENO, note.Text());
}

/// Whether this thread is the first to crash. One that crashes while another writes waits a while, so that
/// the report is written whole.
bool ClaimReport() {
    Catcher& catcher = TheCatcher();
    const pid_t self = gettid();
    pid_t other = 0;
    if (catcher.reportingThread.compare_exchange_strong(other, self)) return true;
    if (other != self) {
        for (int waited = 0; waited < kWaitForOtherCrashMilliseconds; waited += 10) {
            const timespec pause{.tv_sec = 0, .tv_nsec = 10'000'000};
            nanosleep(&pause, nullptr);
        }
    }
    return false;
}

void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
    if (ClaimReport()) WriteCrashReport(NameOf(signal));
    // The process ends as it would have without the agent: a fault comes back when the instruction runs
    // again, and a signal that was sent is sent again, to the previous handler or the default action.
    PutBackPreviousActions();
    if (info->si_code <= 0) raise(signal);
}

void InstallHandlers() {
    Catcher& catcher = TheCatcher();
    // The first backtrace loads the unwinder, which must not happen inside the handler.
    std::array<void*, 1> frame{};
    backtrace(frame.data(), 1);

    catcher.stack = std::make_unique<char[]>(kAlternateStackBytes);
    const stack_t stack = {.ss_sp = catcher.stack.get(), .ss_flags = 0, .ss_size = kAlternateStackBytes};
    sigaltstack(&stack, &catcher.previousStack);

    struct sigaction action = {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // A crash inside the handler then ends the process at once.
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) sigaddset(&action.sa_mask, signal);
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &catcher.previousActions[i]);
    catcher.isInstalled = true;
}

void UninstallHandlers() {
    Catcher& catcher = TheCatcher();
    if (!std::exchange(catcher.isInstalled, false)) return;
    PutBackPreviousActions();
    sigaltstack(&catcher.previousStack, nullptr);
    catcher.stack.reset();
    catcher.publishedTags = nullptr;
    catcher.reportingThread = 0;
}

}  // namespace

/// Listens to the log stream, and so runs on any thread.
class CrashAgent::Reporter : public Object {
public:
    void SetDebugMode(bool isDebugMode) {
        const std::lock_guard lock(mutex_);
        isDebugMode_ = isDebugMode;
    }

    void SetDefaults(std::string channel, std::string version, std::string user, int startDelayMilliseconds) {
        const std::lock_guard lock(mutex_);
        channel_ = std::move(channel);
        version_ = std::move(version);
        user_ = std::move(user);
        startDelaySeconds_ = startDelayMilliseconds / 1000.0;
        PublishTags();
    }

    void SetReportLevel(Level level) {
        const std::lock_guard lock(mutex_);
        lowestLevel_ = level;
    }

    void SetQuitAfterCrash(bool isQuitting) {
        const std::lock_guard lock(mutex_);
        isQuittingAfterCrash_ = isQuitting;
    }

    void SetLogCallback(Delegate<std::string()> callback) {
        const std::lock_guard lock(mutex_);
        logCallback_ = std::move(callback);
    }

    void SetUserId(std::string user) {
        const std::lock_guard lock(mutex_);
        user_ = std::move(user);
        PublishTags();
    }

    void SetSceneTag(int sceneTag) {
        const std::lock_guard lock(mutex_);
        sceneTag_ = sceneTag;
        PublishTags();
    }

    void Start(std::string appId) {
        std::string note;
        {
            const std::lock_guard lock(mutex_);
            appId_ = std::move(appId);
            PublishTags();
            if (isDebugMode_) note = "CrashAgent: started, reporting from level " + LevelName(lowestLevel_);
        }
        if (!note.empty()) Log::Info(note);
        if (std::exchange(isStarted_, true)) return;
        Engine::Get().onFrame.Add(this, &Reporter::OnFrame);
        startTime_ = Time::RealNow() + startDelaySeconds_;
        if (startDelaySeconds_ <= 0) BeginReporting();
    }

    void EnableExceptionHandler() {
        Catcher& catcher = TheCatcher();
        if (catcher.isInstalled) return;
        catcher.folder = Folder() + "/";
        InstallHandlers();
        OnUnhandledException().Add(this, &Reporter::OnUncaughtException);
        if (isDebugMode_) Log::Info("CrashAgent: catching fatal signals and uncaught exceptions");
    }

    void Report(const LogEntry& entry) {
        const std::lock_guard lock(mutex_);
        if (LevelOf(entry.kind) < lowestLevel_ || count_ == kMaxReportsPerRun) return;
        ++count_;
        Json report;
        report.Set("time", std::time(nullptr));
        report.Set("app", appId_);
        report.Set("channel", channel_);
        report.Set("version", version_);
        report.Set("user", user_);
        report.Set("scene", sceneTag_);
        report.Set("message", entry.message);
        report.Set("stack", entry.stack);
        if (std::string log = logCallback_(); !log.empty()) report.Set("log", std::move(log));
        reports_ += report.Dump() + '\n';
        if (isFolderMade_) {
            const std::string file = folder_ + "/reports.jsonl";
            try {
                WriteFileAtomically(file, reports_, Readers::Owner);
                if (isDebugMode_) Log::Info("CrashAgent: wrote a report to " + file);
            } catch (const std::exception& error) {
                // A full disk fails every report, and each failure would be reported in turn. What this logs
                // is not passed back to it.
                if (unwritten_.IsDue(error.what(), Time::RealNow()))
                    Log::Error(
                        Format("CrashAgent: {0}; the reports are kept in memory until it can be written",
                               error.what()));
            }
        }
        if (entry.kind == LogKind::Exception && isQuittingAfterCrash_) isQuitDue_ = true;
    }

private:
    static std::string LevelName(Level level) {
        constexpr std::array kNames{"log", "debug", "info", "warning", "assert", "error", "exception"};
        return kNames.at(static_cast<size_t>(level));
    }

    /// Main thread, before the first report. Owner-only, like the reports in it, which hold the user id.
    const std::string& Folder() {
        if (folder_.empty()) {
            std::string folder = Device::DataFolder() + "/CrashReports";
            try {
                MakeFolders(folder);
                chmod(folder.c_str(), S_IRWXU);
                // Left by an earlier build, perhaps readable by others.
                MakeOwnerOnly(folder + "/reports.jsonl");
                isFolderMade_ = true;
            } catch (const std::exception& error) {
                // Such as a file in its place. The game goes on; only the reports are not kept.
                Log::Error(Format("CrashAgent: {0}; no crash report is kept", error.what()));
            }
            folder_ = std::move(folder);
        }
        return folder_;
    }

    /// Main thread, with the lock held.
    void PublishTags() {
        Catcher& catcher = TheCatcher();
        std::string& tags =
            &catcher.tags[0] == catcher.publishedTags.load() ? catcher.tags[1] : catcher.tags[0];
        tags = "app: " + OneLine(appId_) + "\nchannel: " + OneLine(channel_) +
               "\nversion: " + OneLine(version_) + "\nuser: " + OneLine(user_) +
               "\nscene: " + std::to_string(sceneTag_) + "\n";
        catcher.publishedTags = &tags;
    }

    void OnFrame() {
        if (isQuitDue_.exchange(false)) Engine::Get().RequestQuit();
        if (!isReporting_ && Time::RealNow() >= startTime_) BeginReporting();
    }

    void BeginReporting() {
        isReporting_ = true;
        AnnounceEarlierCrashes();
        Log::AddListener({this, &Reporter::Report});
    }

    /// One error line for each crash that no start has told of yet.
    void AnnounceEarlierCrashes() {
        const std::string& folder = Folder();
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = file.path().filename().string();
            if (name.starts_with("crash-") && name.ends_with(".txt") && !name.ends_with(".reported.txt"))
                names.push_back(name);
        }
        std::ranges::sort(names);
        for (const std::string& name : names) {
            const std::string content = ReadFile(folder + "/" + name).value_or("");
            std::string_view cause = content;
            cause = cause.starts_with("cause: ") ? cause.substr(7, cause.find('\n') - 7) : "unknown cause";
            const std::string reported = name.substr(0, name.size() - 4) + ".reported.txt";
            std::filesystem::rename(folder + "/" + name, folder + "/" + reported, error);
            Log::Error("An earlier run crashed (" + std::string(cause) + "); its report is CrashReports/" +
                       (error ? name : reported));
        }
    }

    /// Claims the report as the signal handler does, so that the abort which follows writes none.
    void OnUncaughtException(const std::string& message) {
        if (ClaimReport()) WriteCrashReport(OneLine("uncaught exception: " + message));
    }

    std::mutex mutex_;
    RepeatFilter unwritten_;
    bool isDebugMode_ = false;
    std::string appId_;
    std::string channel_;
    std::string version_;
    std::string user_;
    int sceneTag_ = 0;
    double startDelaySeconds_ = 0;
    Level lowestLevel_ = Level::Exception;
    bool isQuittingAfterCrash_ = false;
    Delegate<std::string()> logCallback_;

    std::string folder_;
    bool isFolderMade_ = false;
    bool isStarted_ = false;
    bool isReporting_ = false;
    double startTime_ = 0;
    std::atomic<bool> isQuitDue_ = false;
    std::string reports_;
    int count_ = 0;
};

CrashAgent::CrashAgent() : reporter_(Make<Reporter>()) {}

CrashAgent::~CrashAgent() {
    UninstallHandlers();
}

void CrashAgent::SetDebugMode(bool isDebugMode) {
    reporter_->SetDebugMode(isDebugMode);
}

void CrashAgent::SetDefaults(std::string channel, std::string version, std::string user,
                             int startDelayMilliseconds) {
    reporter_->SetDefaults(std::move(channel), std::move(version), std::move(user), startDelayMilliseconds);
}

void CrashAgent::SetReportLevel(Level level) {
    reporter_->SetReportLevel(level);
}

void CrashAgent::SetQuitAfterCrash(bool isQuitting) {
    reporter_->SetQuitAfterCrash(isQuitting);
}

void CrashAgent::SetLogCallback(Delegate<std::string()> callback) {
    reporter_->SetLogCallback(std::move(callback));
}

void CrashAgent::Start(std::string appId) {
    reporter_->Start(std::move(appId));
}

void CrashAgent::EnableExceptionHandler() {
    reporter_->EnableExceptionHandler();
}

void CrashAgent::SetUserId(std::string user) {
    reporter_->SetUserId(std::move(user));
}

void CrashAgent::SetSceneTag(int sceneTag) {
    reporter_->SetSceneTag(sceneTag);
}

}  // namespace platform
