#pragma once

#include "framework/core/managers/mgr.h"

namespace Astrolith {

/// Empties the dispatchers when the managers are disposed, so that a restart begins without listeners.
class DispatcherMgr : public BaseMgr<DispatcherMgr> {
public:
    void Dispose() override;
    /// Skips the dispatchers that were never built or are already gone.
    void ClearAllDispatcher();
};

}  // namespace Astrolith
