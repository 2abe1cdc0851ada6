/*
 * Opens two files named after the local start time, then subscribes to the log stream and to
 * unhandled exceptions. Each callback formats its event with a time and a tag and passes it to its
 * own file, which masks and flushes it. The callbacks use the writers unchecked, so the files are
 * opened before subscribing and closed after unsubscribing.
 */
#include "framework/core/log/log_mgr.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "framework/content/path_util.h"
#include "framework/core/app/app_const.h"
#include "framework/core/log/log_kind_name.h"
#include "framework/core/log/secret_mask.h"
#include "platform/base/date_time.h"
#include "platform/base/diagnostics.h"
#include "platform/base/files.h"
#include "platform/engine/time.h"

namespace Astrolith {
namespace {

std::string LocalTimeText(std::string_view pattern = "HH:mm:ss") {
    return DateTime::FromUnixLocal(static_cast<double>(DeviceClock::UnixSeconds())).ToString(pattern);
}

}  // namespace

/// Readable by the owner alone, since the lines tell much about the player.
class LogMgr::LogFile {
public:
    explicit LogFile(const std::string& path) {
        // Creates the file through open because an ofstream cannot set a mode. The descriptor is
        // closed again at once, and the stream then reopens the existing file, which keeps its
        // owner-only mode.
        const int descriptor =
            open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) close(descriptor);
        stream_.open(path);
        if (descriptor < 0 || !stream_) throw std::runtime_error("Cannot open " + path);
    }

    /// Flushed at once, so that the file is complete should the process die. Every line passes through here,
    /// whoever wrote it and however, so secrets are masked here too.
    void WriteLine(const std::string& line) { stream_ << MaskSecrets(line) << std::endl; }

private:
    std::ofstream stream_;
};

LogMgr::LogMgr() = default;

LogMgr::~LogMgr() = default;

void LogMgr::Init() {
    if (!AppConst::Get().IsDebugVersion) return;
    // Lets a repeated Init start over. Otherwise the folder would be removed beneath open files.
    StopLogging();

    const std::string folder = PathUtil::RawDataPath() + "Log/";
    std::filesystem::remove_all(folder);
    MakeFolders(folder);
    chmod(folder.c_str(), S_IRWXU);
    const std::string stem = folder + LocalTimeText("yyyy-MM-dd HH.mm.ss");
    logFileWriter = std::make_unique<LogFile>(stem + "_Received.log");
    exceptionLogFileWriter = std::make_unique<LogFile>(stem + "_Unhandled.log");

    // If a file cannot be opened, the exception leaves Init before this point and nothing is
    // subscribed.
    Log::AddListener({this, &LogMgr::OnLogCallback});
    OnUnhandledException().Add(this, &LogMgr::OnUnresolvedExceptionHandler);
}

void LogMgr::Dispose() {
    BaseMgr::Dispose();
    StopLogging();
}

void LogMgr::StopLogging() {
    // The first writer stands for the whole session, so a second Dispose, or one after an Init
    // that was not in a debug version, ends here.
    if (!logFileWriter) return;
    Log::RemoveListener({this, &LogMgr::OnLogCallback});
    OnUnhandledException().Remove(this, &LogMgr::OnUnresolvedExceptionHandler);
    logFileWriter.reset();
    exceptionLogFileWriter.reset();
}

std::string_view LogMgr::GetHighLightTag(LogKind type) {
    switch (type) {
        case LogKind::Error:
        case LogKind::Exception:
            return "ERROR";
        case LogKind::Assert:
            return "DEBUG";
        case LogKind::Warning:
            return "WARN";
        case LogKind::Log:
            return "INFO";
    }
    return "";
}

void LogMgr::OnLogCallback(const LogEntry& entry) {
    // Only exceptions carry their stack, on the lines below the message, so one entry can span
    // several lines.
    const std::string message =
        entry.kind == LogKind::Exception ? entry.message + "\n" + entry.stack : entry.message;
    // A warning "Low memory" at 14:05:09 becomes "[14:05:09] [WARN] (Warning): Low memory".
    logFileWriter->WriteLine(Format("[{0}] [{1}] ({2}): {3}", LocalTimeText(), GetHighLightTag(entry.kind),
                                    LogKindName(entry.kind), message));
}

void LogMgr::OnUnresolvedExceptionHandler(const std::string& message) {
    exceptionLogFileWriter->WriteLine(
        Format("[{0}] [ERROR] (UnresolvedException): {1}", LocalTimeText(), message));
}

}  // namespace Astrolith
