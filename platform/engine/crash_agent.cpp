#include "platform/engine/crash_agent.h"

#include <ctime>
#include <mutex>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/engine/device.h"

namespace platform {

namespace {

/// A fault that repeats every frame must not fill the disk.
constexpr int kMaxReportsPerRun = 100;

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

}  // namespace

/// Listens to the log stream, and so runs on any thread.
class CrashAgent::Reporter : public Object {
public:
    void Configure(Config config) {
        const std::lock_guard lock(mutex_);
        config_ = std::move(config);
    }

    void Report(const LogEntry& entry) {
        const std::lock_guard lock(mutex_);
        if (LevelOf(entry.kind) < config_.lowestLevel || count_ == kMaxReportsPerRun) return;
        ++count_;
        Json report;
        report.Set("time", std::time(nullptr));
        report.Set("app", config_.appId);
        report.Set("channel", config_.channel);
        report.Set("version", config_.version);
        report.Set("user", config_.user);
        report.Set("scene", config_.sceneTag);
        report.Set("message", entry.message);
        report.Set("stack", entry.stack);
        reports_ += report.Dump() + '\n';
        WriteFileAtomically(file_, reports_);
    }

private:
    const std::string file_ = Device::DataFolder() + "/CrashReports/reports.jsonl";
    std::mutex mutex_;
    Config config_;
    std::string reports_;
    int count_ = 0;
};

void CrashAgent::Start(Config config) {
    if (!reporter_) {
        reporter_ = Make<Reporter>();
        Log::AddListener({reporter_, &Reporter::Report});
    }
    reporter_->Configure(std::move(config));
}

}  // namespace platform
