/*
 * Turns engine events into dispatcher messages and carries out the restart as a routine that spans
 * two frame ends. Restart only guards and starts OnRestart, which clears the scene, closes modules
 * and managers, and then calls Enable to build the environment again. Quit merely sends a request
 * to the engine; the teardown itself sits in OnQuit, which shares CloseApp with the restart.
 */
#include "framework/core/app/f_application.h"

#include <algorithm>

#include "framework/core/device/platform_os.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/global_mgr.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/scene/engine_util.h"
#include "framework/core/time/coroutine_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "platform/animation/tween.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"

namespace Astrolith {
namespace {

// Kept outside the component, so IsAppQuit needs no instance; a restart does not reset it.
struct QuitState : ProcessWide<QuitState> {
    bool isAppQuit = false;
};

// Compares whole names, so a root object that must outlive a restart needs exactly one of these
// names.
bool IsCanDestroyObj(const SceneObject& root) {
    static constexpr std::string_view kept[] = {
        AppObjConst::LauncherGoName, AppObjConst::EngineEventSystemGoName, AppObjConst::ApplicationGoName,
        AppObjConst::EngineSingletonGoName, AppObjConst::TweenRootGoName};
    return std::ranges::count(kept, root.name) == 0;
}

void ClearAllObjects() {
    for (const Ref<SceneObject>& root : Scene::Get().Roots()) {
        // Inactive roots are left standing, whatever their name.
        if (root->IsActive() && IsCanDestroyObj(*root)) root->Destroy();
    }
}

void CloseApp() {
    ModuleMgr::Instance()->DisposeAllModule();
    // The local reference keeps the registry alive until it has disposed first its managers and
    // then itself.
    const Ref<GlobalMgr> registry = GlobalMgr::Instance();
    registry->DisposeAllMgr();
    registry->Dispose();
}

}  // namespace

bool FApplication::IsAppQuit() {
    return QuitState::Get().isAppQuit;
}

void FApplication::Init() {
    LogUtil::Log("[Application]Init");
    IsAppFocus = true;
    EngineUtil::SetDontDestroyOnLoad(Owner());
}

void FApplication::Enable() {
    LogUtil::Log("[Application]Enable");
    // On a restart this replaces the singleton object that OnRestart has just destroyed.
    CreateEnvironment();
    PlatformOS::Init();
}

void FApplication::CreateEnvironment() {
    AppObjConst::Get().ApplicationGo = Owner();
    AppObjConst::Get().EngineSingletonGo = EngineUtil::CreatePersistent(AppObjConst::EngineSingletonGoName);
}

void FApplication::Restart() {
    // The handle counts as running through both waits of OnRestart, so two calls in one frame
    // raise RestartCount by 1, not 2.
    if (restarting_.IsRunning()) return LogUtil::Log("[Application]Restart ignored: a restart is running");
    LogUtil::Log("[Application]Restart");
    IsRestart = true;
    ++RestartCount;
    restarting_ = StartRoutine(OnRestart());
}

Routine FApplication::OnRestart() {
    // Tweens go first, so that none keeps working on an object that the next step destroys.
    Tween::KillAll();
    ClearAllObjects();
    co_await YieldConst::WaitForFrameEnd;

    CloseApp();
    // ClearAllObjects spares this object by name, so it is still there while CloseApp runs and has
    // to be destroyed separately.
    EngineUtil::Destroy(AppObjConst::Get().EngineSingletonGo.Lock());
    // The old singletons must be gone before Enable asks for new ones.
    co_await YieldConst::WaitForFrameEnd;

    Enable();
}

void FApplication::Quit() {
    Engine::Get().RequestQuit();
}

void FApplication::OnClickKeyCodeHome() {
    AppDispatcher::Instance()->Dispatch(AppMsg::KeyCode_Home);
    LogUtil::Log("[Application]OnClickAppHome");
}

void FApplication::OnClickKeyCodeEscape() {
    AppDispatcher::Instance()->Dispatch(AppMsg::KeyCode_Escape);
    LogUtil::Log("[Application]OnClickAppEscape");
}

// The two keys are checked independently: if both go down in one frame, Home is reported before
// Escape.
void FApplication::OnFrame() {
    if (Device::Facts().platform != RuntimePlatform::Android) return;
    if (Input::Get().KeyWentDown(Key::Home)) OnClickKeyCodeHome();
    if (Input::Get().KeyWentDown(Key::Back)) OnClickKeyCodeEscape();
}

void FApplication::OnFocusChanged(bool focused) {
    LogUtil::LogFormat("[Application]OnApplicationFocus: {0}", focused);
    IsAppFocus = focused;
    if (!focused) {
        // Stored before the dispatch, so a listener already reads the new time.
        LastFocusFlaseTime = DateTimeMgr::Instance()->GetServerCurrTimestamp();
        AppDispatcher::Instance()->Dispatch(AppMsg::App_Focus_False, false);
    } else if (const Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Existing()) {
        // Unlike the loss of focus, the return is reported only if the dispatcher already exists;
        // otherwise the message is dropped. OnPauseChanged follows the same pattern.
        dispatcher->Dispatch(MainThreadMsg::App_Focus_True, true);
    }
}

void FApplication::OnPauseChanged(bool paused) {
    LogUtil::LogFormat("[Application]OnApplicationPause: {0}", paused);
    IsAppPause = paused;
    if (paused) {
        AppDispatcher::Instance()->Dispatch(AppMsg::App_Pause_True, true);
    } else if (const Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Existing()) {
        dispatcher->Dispatch(MainThreadMsg::App_Pause_False, false);
    }
}

// The engine calls the oldest component first, and this one is older than every singleton component.
void FApplication::OnQuit() {
    LogUtil::Log("[Application]OnApplicationQuit");
    // Set before anything else is told, so listeners and the teardown already see IsAppQuit as
    // true.
    QuitState::Get().isAppQuit = true;
    AppDispatcher::Instance()->Dispatch(AppMsg::App_Quit);
    // Comes after the message, so its listeners run before modules and managers are disposed.
    CloseApp();
}

}  // namespace Astrolith
