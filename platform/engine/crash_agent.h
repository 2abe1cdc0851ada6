#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "platform/base/process.h"

namespace platform {

/// Catches crashes and writes reports into "CrashReports" under the data folder, readable by the owner alone.
/// Nothing is sent anywhere.
///
/// A fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or an uncaught exception leaves one file
/// "crash-TIME-PID.txt" with the cause, the time, the tags and a backtrace of module and offset; then the
/// process ends as it would have without the agent. The next start keeps the newest 20 such files, names the
/// functions of each new one's backtrace, logs one error line for it and renames it to
/// "crash-TIME-PID.reported.txt". Log entries at or above the reported level go, one JSON object a line, into
/// "reports.jsonl", which holds the latest run that had any. The user is told by a digest of the id, which is
/// the account's only credential.
class CrashAgent : public ProcessWide<CrashAgent> {
public:
    enum class Level { Log, Debug, Info, Warning, Assert, Error, Exception };

    CrashAgent();
    ~CrashAgent();

    /// In debug mode the agent logs what it does.
    void SetDebugMode(bool isDebugMode);
    /// The tags of every report, and how long after `Start` the agent waits before it reports log entries and
    /// looks for the crashes of earlier runs.
    void SetDefaults(std::string channel, std::string version, std::string user, int startDelayMilliseconds);
    /// The lowest level of a log entry that becomes a report.
    void SetReportLevel(Level level);
    /// When set, a reported exception ends the run through the engine's ordinary quit.
    void SetQuitAfterCrash(bool isQuitting);
    /// What it returns goes into each report of a log entry. Fatal crashes cannot ask for it.
    void SetLogCallback(Delegate<std::string()> callback);
    /// Starts reporting log entries, after the delay; the first start also looks for the crashes of earlier
    /// runs.
    void Start(std::string appId);
    /// Catches fatal signals, on an alternate stack in the calling thread, and uncaught exceptions.
    void EnableExceptionHandler();
    /// Reports hold a digest of it: the first 16 hexadecimal digits of its SHA-256.
    void SetUserId(const std::string& user);
    void SetSceneTag(int sceneTag);

private:
    class Reporter;

    Ref<Reporter> reporter_;
};

}  // namespace platform
