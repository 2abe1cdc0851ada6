#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/process.h"

namespace platform {

/// Calls actions after a stretch of game time. Unlike tweens, the calls are found again by their action.
class DelayedInvoke : public ProcessWide<DelayedInvoke> {
public:
    DelayedInvoke();

    /// Unless `keepPending`, forgets the calls that were scheduled before.
    void Init(bool keepPending);
    void Schedule(float seconds, Action<> action);
    void Cancel(const Action<>& action);

private:
    struct Call {
        double gameTime;
        std::int64_t frame;
        Action<> action;
    };

    void RunDue();

    std::vector<Call> calls_;
};

}  // namespace platform
