#pragma once

#include <vector>

#include "framework/core/managers/mgr.h"

namespace Astrolith {

/// The managers in the order they were registered, which is the order of every phase.
/// Nothing is caught: a phase that throws ends the walk.
class GlobalMgr : public Singleton<GlobalMgr> {
public:
    /// A manager that is already listed keeps its place.
    void AddMgr(const Ref<IMgr>& mgr);
    std::size_t MgrCount() const { return allMgr.size(); }
    /// Every Init, then every StartUp.
    void StartUp();
    /// Every DisposeBefore, then every Dispose; then "[Manager]" is destroyed with the managers on it.
    void DisposeAllMgr();
    void Dispose() override;

private:
    void RunPhase(void (IMgr::*phase)());

    std::vector<Ref<IMgr>> allMgr;
};

}  // namespace Astrolith
