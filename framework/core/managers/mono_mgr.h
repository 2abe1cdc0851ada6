#pragma once

#include "framework/core/managers/app_obj_const.h"
#include "framework/core/managers/mgr.h"
#include "framework/core/managers/singleton_mono.h"

namespace Astrolith {

/// Base of a manager that lives on its own object below "[Manager]". Its clean-up belongs in OnDestroyed.
template <class T>
class BaseMonoMgr : public SingletonMono<T>, public IMgr {
public:
    std::string ParentRootName() const override { return AppObjConst::ManagerGoName; }

    void Init() override {}
    void StartUp() override {}
    void DisposeBefore() override {}
    void Dispose() override {}
};

}  // namespace Astrolith
