#pragma once

#include <string>
#include <string_view>

#include "platform/base/delegate.h"

namespace platform {

enum class LogKind { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogKind kind = LogKind::Log;
    std::string message;
    /// Where it came from, when the writer knows.
    std::string stack;
};

/// The log stream: standard error and any number of listeners. Safe on every thread.
namespace Log {

void Write(LogKind kind, std::string message, std::string stack = {});
void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);

/// Listeners are called one at a time, on the thread that wrote. What a listener logs is not passed on again.
void AddListener(Action<const LogEntry&> listener);
void RemoveListener(const Action<const LogEntry&>& listener);

/// Switched off, the stream drops everything but exceptions.
void SetEnabled(bool isEnabled);

/// Whether info lines go to standard error too. Listeners get them either way.
void SetVerbose(bool isVerbose);

}  // namespace Log

/// Lets through once a failure that would otherwise recur at every request or frame, such as a full disk, and
/// again only when its text changes or a minute has passed.
class RepeatFilter {
public:
    static constexpr double kQuietSeconds = 60;

    /// Whether `cause`, happening at `now` in seconds of any steady clock, is to be told.
    bool IsDue(std::string_view cause, double now);

private:
    std::string lastCause_;
    double toldAt_ = 0;
};

}  // namespace platform
