/*
 * Collects actions and objects during a frame and works them off in RunEndOfFrame, with each
 * action behind its own catch boundary.
 */
#include "platform/base/frame.h"

#include <exception>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/process.h"

namespace platform {
namespace {

struct Deferred : ProcessWide<Deferred> {
    std::vector<Action<>> actions;
    std::vector<std::shared_ptr<const void>> kept;
};

}  // namespace

void LogCurrentException(std::string_view where) {
    try {
        // Rethrowing is how the type of the current exception is found; with none being handled,
        // this would end the program.
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogKind::Exception, Format("{0}: {1}", where, error.what()));
    } catch (...) {
        Log::Write(LogKind::Exception, Format("{0}: unknown exception", where));
    }
}

void KeepUntilEndOfFrame(std::shared_ptr<const void> object) {
    if (object) Deferred::Get().kept.push_back(std::move(object));
}

void AtEndOfFrame(Action<> action) {
    Deferred::Get().actions.push_back(std::move(action));
}

void RunEndOfFrame() {
    Deferred& deferred = Deferred::Get();
    while (!deferred.actions.empty() || !deferred.kept.empty()) {
        // The list is swapped out first, since an action may defer more while it runs.
        for (const Action<>& action : std::exchange(deferred.actions, {})) Guarded("End of frame", action);
        // Objects wait until no action is left that could still use them.
        if (deferred.actions.empty()) std::exchange(deferred.kept, {}).clear();
    }
}

}  // namespace platform
