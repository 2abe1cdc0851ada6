#pragma once

#include "framework/core/managers/singleton_mono.h"

namespace platform {
class LogViewer;
class WorldPointerRouter;
class PointerSource;
}  // namespace platform

namespace Astrolith {

struct LauncherConst : ProcessWide<LauncherConst> {
    /// Info lines are written and the on-screen log viewer is active.
    bool IsEnabledDebugLog = true;
    bool IsShowLogViewer = true;
    /// How often the viewer's opening gesture must be repeated.
    int LogViewerGestureCount = 10;
};

/// Adding this component to "[Launcher]" starts the client: it sets up logging and input, reads the app-info
/// file and enters the app. When a step fails, nothing after it starts.
class EngineLauncher : public SingletonMonoSimple<EngineLauncher> {
public:
    /// Call it before the component is added.
    static void SetEnterAppMainFunc(Action<> enterAppMainFunc);
    /// Empty before the launch, and when LauncherConst asks for no viewer.
    static Ref<platform::LogViewer> LogViewer();

    /// Reads the app-info file, then enters the app.
    void StartLauncher() { StartLauncherProcess(); }
    void StartLauncherProcess();

protected:
    void OnAttached() override;

private:
    void InitAssistSetting();
    void ParseAppInfo();
    void EnterAppMain();
};

/// Carries the engine's pointer events to world objects, on "[EngineEventSystem]".
class EngineEventSystem : public SingletonMonoSimple<EngineEventSystem> {
public:
    Ref<SceneObject> eventObj;
    Ref<WorldPointerRouter> eventSystem;
    Ref<PointerSource> inputModule;

protected:
    void OnAttached() override;
};

/// What must exist before the app does.
struct PreApp {
    static void InitEngineEventSystem();
};

/// Reads "Preset/VersionMgr/AppInfo" into AppInfoConst.
struct AppInfoParser {
    /// Throws when the file is missing, lacks a required member or holds one of the wrong type.
    static void InitAppInfoConst();
    static void Init() { InitAppInfoConst(); }
    static void InitDefine() { InitAppInfoConst(); }
};

}  // namespace Astrolith
