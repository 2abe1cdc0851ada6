#pragma once

#include "framework/core/managers/mono_mgr.h"

namespace Astrolith {

/// Something whose owner drives it from the frame loop.
class ITickUpdate {
public:
    virtual ~ITickUpdate() = default;

    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
};

/// Holds the place of per-frame work among the managers; it has no operation of its own.
class TickUpdateMgr : public BaseMonoMgr<TickUpdateMgr> {};

}  // namespace Astrolith
