/*
 * Reports uncaught exceptions to listeners from a terminate handler, and offers stack traces and
 * heap trimming through glibc. The watch installs its handler when it is constructed and restores
 * the earlier one when destroyed or when termination begins, so the earlier handler still decides
 * how the process ends.
 */
#include "platform/base/diagnostics.h"

#include <execinfo.h>
#include <malloc.h>

#include <cstdlib>
#include <exception>
#include <iterator>
#include <memory>

#include "platform/base/frame.h"
#include "platform/base/process.h"

namespace platform {
namespace {

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

struct TerminationWatch : ProcessWide<TerminationWatch> {
    ~TerminationWatch() { std::set_terminate(previousHandler); }

    static void OnTerminate() {
        // Put back first, so that a failure in a listener cannot come here again.
        std::set_terminate(Get().previousHandler);
        // Termination can also come without an exception, as when a joinable thread is destroyed;
        // the listeners then hear nothing.
        if (const std::exception_ptr exception = std::current_exception()) {
            Guarded("Unhandled exception", [&] { Get().listeners(MessageOf(exception)); });
        }
        std::terminate();
    }

    const std::terminate_handler previousHandler = std::set_terminate(&OnTerminate);
    Event<const std::string&> listeners;
};

}  // namespace

std::string CurrentStackTrace() {
    void* frames[64];
    const int count = backtrace(frames, std::size(frames));
    // The lines and their text are one allocation, so a single free releases them all.
    const std::unique_ptr<char*[], decltype(&std::free)> lines(backtrace_symbols(frames, count), &std::free);

    std::string trace;
    // Frame 0 is this function itself, so it is left out. If the symbols could not be allocated,
    // the trace is empty.
    for (int i = 1; lines && i < count; ++i) trace.append(lines[static_cast<std::size_t>(i)]).append("\n");
    return trace;
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

Event<const std::string&>& OnUnhandledException() {
    return TerminationWatch::Get().listeners;
}

}  // namespace platform
