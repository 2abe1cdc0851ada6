/*
 * Sends each message to standard error and then to the listeners, all under the one lock of a
 * shared stream. The switches and the listener list change under that lock too. RepeatFilter
 * stands apart, keeps its own state and takes no lock.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>

#include "platform/base/process.h"

namespace platform {
namespace {

/// Not ProcessWide, since other threads write to it; StreamReset clears it at tear-down instead.
struct Stream {
    // Recursive, because a listener that logs enters Write again on the thread that already holds
    // the lock.
    std::recursive_mutex mutex;
    Event<const LogEntry&> listeners;
    bool isEnabled = true;
    bool isVerbose = false;
    bool isNotifying = false;
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

struct StreamReset {
    ~StreamReset() {
        const std::lock_guard lock(TheStream().mutex);
        TheStream().listeners.Clear();
        TheStream().isEnabled = true;
    }
};

const char* TagOf(LogKind kind) {
    switch (kind) {
        case LogKind::Log:
            return "info";
        case LogKind::Warning:
            return "warning";
        case LogKind::Exception:
            return "exception";
        default:
            return "error";
    }
}

}  // namespace

// The lock is held while listeners run, so a slow listener holds up every other thread that
// writes.
void Log::Write(LogKind kind, std::string message, std::string stack) {
    Stream& stream = TheStream();
    const std::lock_guard lock(stream.mutex);
    if (!stream.isEnabled && kind != LogKind::Exception) return;
    if (kind != LogKind::Log || stream.isVerbose)
        std::fprintf(stderr, "%s: %s\n", TagOf(kind), message.c_str());

    // A message logged by a listener has been through the standard error step by now and stops
    // here, which prevents endless recursion.
    if (std::exchange(stream.isNotifying, true)) return;
    try {
        stream.listeners({kind, std::move(message), std::move(stack)});
    } catch (const std::exception& error) {
        // Printed directly, since Write would not pass it to the listeners anyway.
        std::fprintf(stderr, "exception: log listener: %s\n", error.what());
    }
    stream.isNotifying = false;
}

void Log::Info(std::string message) {
    Write(LogKind::Log, std::move(message));
}

void Log::Warning(std::string message) {
    Write(LogKind::Warning, std::move(message));
}

void Log::Error(std::string message) {
    Write(LogKind::Error, std::move(message));
}

void Log::AddListener(Action<const LogEntry&> listener) {
    ProcessState<StreamReset>();
    const std::lock_guard lock(TheStream().mutex);
    TheStream().listeners.Add(std::move(listener));
}

void Log::RemoveListener(const Action<const LogEntry&>& listener) {
    const std::lock_guard lock(TheStream().mutex);
    TheStream().listeners.Remove(listener);
}

void Log::SetEnabled(bool isEnabled) {
    ProcessState<StreamReset>();
    const std::lock_guard lock(TheStream().mutex);
    TheStream().isEnabled = isEnabled;
}

void Log::SetVerbose(bool isVerbose) {
    const std::lock_guard lock(TheStream().mutex);
    TheStream().isVerbose = isVerbose;
}

// `toldAt_` moves only when a cause is let through, so a steady failure told at 100 is told again
// at 160. Only the last cause is remembered, so two that alternate both pass every time.
bool RepeatFilter::IsDue(std::string_view cause, double now) {
    if (cause == lastCause_ && now - toldAt_ < kQuietSeconds) return false;
    lastCause_ = cause;
    toldAt_ = now;
    return true;
}

}  // namespace platform
