#pragma once

#include <memory>
#include <string_view>

#include "framework/core/managers/mgr.h"
#include "platform/base/log.h"

namespace Astrolith {

/// In a debug version, copies the log stream into "Log/" in the data folder and records unhandled exceptions
/// in a second file. Every start begins with an empty folder.
class LogMgr : public BaseMgr<LogMgr> {
public:
    LogMgr();
    ~LogMgr() override;

    /// Throws when the files cannot be opened.
    void Init() override;
    void Dispose() override;

    static std::string_view GetHighLightTag(LogKind type);

private:
    class LogFile;

    void StopLogging();
    /// Runs on the thread that logged. The stream calls one listener at a time, which keeps lines whole.
    void OnLogCallback(const LogEntry& entry);
    void OnUnresolvedExceptionHandler(const std::string& message);

    std::unique_ptr<LogFile> logFileWriter;
    std::unique_ptr<LogFile> exceptionLogFileWriter;
};

}  // namespace Astrolith
