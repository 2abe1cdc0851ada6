#include "platform/engine/crash_agent.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/base/cipher.h"
#include "platform/base/diagnostics.h"
#include "platform/base/files.h"
#include "platform/base/frame.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/modules.h"
#include "platform/base/text.h"
#include "platform/base/thread.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace platform {

namespace {

/// A fault that repeats every frame must not fill the disk.
constexpr int kMaxReportsPerRun = 100;
/// The reports of fatal crashes that a start keeps, the newest.
constexpr size_t kKeptCrashReports = 20;
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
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
    RawText& Hex(std::uintptr_t number) {
        std::array<char, 24> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number, 16).ptr;
        return *this << "0x" << std::string_view(digits.data(), end);
    }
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

/// What the signal handler reads. Not ProcessWide, since a crash may come at any moment on any thread, and
/// never destroyed, since that moment may be the end of the process.
struct Catcher {
    /// Ends in "/", and stays as it is while the handlers are in place.
    std::string folder;
    bool isInstalled = false;
    /// The tag lines. Each text is written whole before it is published, and never changed: every one is kept
    /// until the process state is torn down, since a handler on another thread may still read one that has
    /// been replaced. The tags change a few times a run.
    std::vector<std::unique_ptr<const std::string>> keptTags;
    std::atomic<const std::string*> publishedTags{nullptr};

    std::array<struct sigaction, kFatalSignals.size()> previousActions{};
    std::unique_ptr<SignalStack> stack;

    /// The thread that writes the report; the process has at most one.
    std::atomic<pid_t> reportingThread{0};
};

Catcher& TheCatcher() {
    static Catcher& catcher = *new Catcher;
    return catcher;
}

void PutBackPreviousActions() {
    Catcher& catcher = TheCatcher();
    for (size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &catcher.previousActions[i], nullptr);
}

const Module* ModuleAt(std::uintptr_t address) {
    const std::vector<Module>* modules = CurrentModules();
    if (!modules) return nullptr;
    for (const Module& module : *modules) {
        if (address >= module.start && address < module.end) return &module;
    }
    return nullptr;
}

/// One line a frame, innermost first, from `fault` on when it is among them: "#0 0x5581a2c4 PATH+0x1a2c4".
/// The offset is what addr2line takes; the next start adds the function's name. The unwinder and the module
/// list take no lock, unlike asking the loader for names.
void WriteBacktrace(int file, std::uintptr_t fault) {
    std::array<void*, kMaxFrames> frames{};
    const int count = backtrace(frames.data(), kMaxFrames);
    // The handler's own frames come before the one that faulted.
    int first = 0;
    while (first < count && reinterpret_cast<std::uintptr_t>(frames[first]) != fault) ++first;
    if (first == count) first = 0;
    for (int i = first; i < count; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        RawText line;
        line << "#" << std::int64_t{i - first} << " ";
        line.Hex(address);
        if (const Module* module = ModuleAt(address)) {
            line << " " << module->path << "+";
            line.Hex(address - module->bias);
        }
        WriteAll(file, (line << "\n").Text());
    }
}

/// Async-signal-safe calls only: no allocation, no locks, no stdio. `fault` is the address of the instruction
/// that a signal interrupted, if any.
void WriteCrashReport(std::string_view cause, std::uintptr_t fault = 0) {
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
    WriteBacktrace(file, fault);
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

std::uintptr_t InterruptedAddress(const void* context) {
    const auto& state = static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(state.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return state.pc;
#else
    return 0;
#endif
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    if (ClaimReport()) WriteCrashReport(NameOf(signal), InterruptedAddress(context));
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
    ListModules();
    // The threads that the program starts have their own.
    catcher.stack = std::make_unique<SignalStack>();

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
    catcher.stack.reset();
    catcher.reportingThread = 0;
}

void ForgetTags() {
    Catcher& catcher = TheCatcher();
    catcher.publishedTags = nullptr;
    catcher.keptTags.clear();
}

/// Who crashed, to whoever holds the id, without the id itself: it is the account's only credential.
std::string DigestOfUser(const std::string& user) {
    return user.empty() ? "" : Sha256Hex(user).substr(0, 16);
}

struct CrashFile {
    std::string name;
    std::int64_t time = 0;
    std::int64_t process = 0;
};

/// The reports of fatal crashes, "crash-TIME-PID.txt" or "crash-TIME-PID.reported.txt", oldest first.
std::vector<CrashFile> CrashFiles(const std::string& folder) {
    std::vector<CrashFile> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with("crash-") || !name.ends_with(".txt")) continue;
        const std::vector<std::string> parts = Split(name.substr(6, name.find('.') - 6), '-');
        const auto time = parts.size() == 2 ? ParseLong(parts[0]) : std::nullopt;
        const auto process = parts.size() == 2 ? ParseLong(parts[1]) : std::nullopt;
        if (time && process) files.push_back({std::move(name), *time, *process});
    }
    std::ranges::sort(files, {}, [](const CrashFile& file) { return std::pair(file.time, file.process); });
    return files;
}

/// The report with the name of each frame's function after it, from the module's symbols, unless the module
/// has changed since the crash. A frame after the first holds a return address, so its call is just before.
std::string WithFunctionNames(const std::string& report, std::filesystem::file_time_type crashTime) {
    std::vector<std::string> lines = Split(report, '\n');
    struct Frame {
        size_t line;
        std::uintptr_t offset;
    };
    std::map<std::string, std::vector<Frame>> framesOfModule;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t addressEnd = line.find(' ', line.find(' ') + 1);
        const size_t plus = line.rfind("+0x");
        if (!line.starts_with('#') || addressEnd == std::string_view::npos ||
            plus == std::string_view::npos || plus < addressEnd)
            continue;
        std::uintptr_t offset = 0;
        const std::string_view digits = line.substr(plus + 3);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), offset, 16).ptr !=
            digits.data() + digits.size())
            continue;
        if (!line.starts_with("#0 ") && offset > 0) --offset;
        framesOfModule[std::string(line.substr(addressEnd + 1, plus - addressEnd - 1))].push_back(
            {i, offset});
    }
    for (const auto& [module, frames] : framesOfModule) {
        std::error_code error;
        const auto changed = std::filesystem::last_write_time(module, error);
        if (error || changed > crashTime) continue;
        std::vector<std::uintptr_t> offsets;
        for (const Frame& frame : frames) offsets.push_back(frame.offset);
        const std::vector<std::string> names = FunctionsAt(module, offsets);
        for (size_t i = 0; i < frames.size(); ++i) {
            if (!names[i].empty()) lines[frames[i].line] += " " + OneLine(names[i]);
        }
    }
    return Join(lines, "\n");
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
        user_ = DigestOfUser(user);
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

    void SetUserId(const std::string& user) {
        const std::lock_guard lock(mutex_);
        user_ = DigestOfUser(user);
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

    /// With the lock held.
    void PublishTags() {
        Catcher& catcher = TheCatcher();
        auto tags = std::make_unique<const std::string>(
            "app: " + OneLine(appId_) + "\nchannel: " + OneLine(channel_) + "\nversion: " +
            OneLine(version_) + "\nuser: " + OneLine(user_) + "\nscene: " + std::to_string(sceneTag_) + "\n");
        catcher.publishedTags = tags.get();
        catcher.keptTags.push_back(std::move(tags));
    }

    void OnFrame() {
        if (isQuitDue_.exchange(false)) Engine::Get().RequestQuit();
        if (!isReporting_ && Time::RealNow() >= startTime_) BeginReporting();
    }

    void BeginReporting() {
        isReporting_ = true;
        LookAtEarlierCrashes();
        Log::AddListener({this, &Reporter::Report});
    }

    /// Keeps the newest reports of fatal crashes, and tells of each that no start has told of yet with one
    /// error line, after naming the functions of its backtrace.
    void LookAtEarlierCrashes() {
        const std::string& folder = Folder();
        std::vector<CrashFile> files = CrashFiles(folder);
        std::error_code error;
        const size_t old = files.size() - std::min(files.size(), kKeptCrashReports);
        for (size_t i = 0; i < old; ++i) std::filesystem::remove(folder + "/" + files[i].name, error);
        files.erase(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(old));

        for (const CrashFile& file : files) {
            if (file.name.ends_with(".reported.txt")) continue;
            const std::string path = folder + "/" + file.name;
            const std::string content = ReadFile(path).value_or("");
            std::string_view cause = content;
            cause = cause.starts_with("cause: ") ? cause.substr(7, cause.find('\n') - 7) : "unknown cause";
            const std::string reported = file.name.substr(0, file.name.size() - 4) + ".reported.txt";
            const auto crashTime = std::filesystem::last_write_time(path, error);
            const bool isNamed = !error && Guarded("CrashAgent: naming the functions of " + file.name, [&] {
                WriteFileAtomically(folder + "/" + reported, WithFunctionNames(content, crashTime),
                                    Readers::Owner);
            });
            if (isNamed) {
                std::filesystem::remove(path, error);
            } else {
                std::filesystem::rename(path, folder + "/" + reported, error);
            }
            Log::Error("An earlier run crashed (" + std::string(cause) + "); its report is CrashReports/" +
                       (error ? file.name : reported));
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
    ForgetTags();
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

void CrashAgent::SetUserId(const std::string& user) {
    reporter_->SetUserId(user);
}

void CrashAgent::SetSceneTag(int sceneTag) {
    reporter_->SetSceneTag(sceneTag);
}

}  // namespace platform
