#pragma once

#include "framework/core/managers/mono_mgr.h"

namespace Astrolith {

/// Sets up the developer's diagnostics at start-up.
class AssistDebugMgr : public BaseMonoMgr<AssistDebugMgr> {
public:
    void Init() override;

    /// Applies the application's log switch, which overrules the launcher's from here on.
    void EnableDebugLog();
    void PrintDeviceInfo();

    /// Adds the overlays that the switches of AppConst ask for.
    void AssistSetting();
    void SetAssistConsole();
    void SetAssistAppProfiler();

private:
    Ref<SceneObject> CreateChild(const char* name);
};

}  // namespace Astrolith
