#pragma once

#include "framework/core/managers/singleton.h"

namespace Astrolith {

/// A service that takes part in start-up and shut-down. GlobalMgr runs each phase on every manager
/// before it begins the next phase.
class IMgr {
public:
    virtual ~IMgr() = default;

    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;
};

/// Base of a manager that is a plain object. One that needs the engine's hooks is a BaseMonoMgr.
template <class T>
class BaseMgr : public Singleton<T>, public IMgr {
public:
    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    /// Every override calls this, which makes the next Instance build a new manager.
    void Dispose() override { Singleton<T>::Dispose(); }
};

}  // namespace Astrolith
