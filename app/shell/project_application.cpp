/*
 * Owns the application object and runs its start-up. Instance creates the object on first use;
 * Enable then loads the constants, applies the screen settings, registers the modules, starts the
 * managers and enters the game, in an order where later steps rely on earlier ones. The definition
 * and frame rate modes are kept as preferences, read at start-up and written by their setters.
 * Both paths end in the same two methods, so a stored choice and a new one take effect alike.
 */
#include "app/shell/project_application.h"

#include "app/channel/channel.h"
#include "app/shell/common/common_const.h"
#include "app/shell/register/app_register.h"
#include "framework/content/bundles/ab_pak.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/core/managers/global_mgr.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "framework/ui/screen_const.h"
#include "platform/animation/delayed_invoke.h"
#include "platform/base/log.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"

namespace ProjectApp {
namespace {

constexpr const char* kNewInstallKey = "isNewInstall";

// Holds the application weakly, so this record does not keep it alive; once it is destroyed, the
// pointer tests as empty and Instance can create another.
struct Application : ProcessWide<Application> {
    Weak<ProjectApplication> m_instance;
};

void SetFrameRate(int framesPerSecond) {
    Engine::Get().targetFrameRate = framesPerSecond;
    AppConst::UpdateFrameRate();
}

}  // namespace

Ref<ProjectApplication> ProjectApplication::Instance() {
    // While the program quits, nothing new is created and the result may be empty, so callers in
    // shutdown code have to check it.
    if (!Application::Get().m_instance && !IsAppQuit()) {
        const Ref<SceneObject> root = SceneObject::Create(AppObjConst::ApplicationGoName);
        // Set before the component is added, so that code run by its creation finds the root
        // object.
        AppObjConst::Get().ApplicationGo = root;
        Application::Get().m_instance = root->AddComponent<ProjectApplication>();
    }
    return Application::Get().m_instance.Lock();
}

void ProjectApplication::Init() {
    FApplication::Init();
    // The key's presence decides, not its value. It is written at once, so only the run that first
    // finds it missing counts as a new install.
    isNewInstall = !PrefsUtil::HasKey(kNewInstallKey);
    if (isNewInstall) PrefsUtil::WriteInt(kNewInstallKey, 1);
}

// InitDefine comes before the settings that read AppConst, and InitSettingMode after
// InitAppSetting, whose frame rate it replaces. The modules are registered before the managers
// start, and the game is entered last.
void ProjectApplication::Enable() {
    FApplication::Enable();
    Channel::Init();
    InitDefine();
    InitAppSetting();
    InitSettingMode();
    InitPlugin();
    AppRegister::Register();
    StartUpMgr();
    AfterInitDefine();
    StartUpGameMain();
}

void ProjectApplication::InitDefine() {
    AppConst::Init();
    ABPakConst::Init();
    ColorConst::Init();
}

void ProjectApplication::InitAppSetting() {
    Log::SetEnabled(AppConst::Get().IsEnabledEngineDebugLog);
    Engine::Get().runInBackground = AppConst::IsRunInBG;
    Screen::Settings().sleepTimeout = AppConst::SleepTimeoutMode;
    Screen::Settings().vSyncCount = AppConst::VSyncCount;
    Screen::Settings().antiAliasing = AppConst::AntiAliasing;
    // A starting value only: InitHFRMode soon sets the rate again, to HighFrameRate unless the
    // player has switched that mode off.
    SetFrameRate(AppConst::FrameRate);
}

void ProjectApplication::InitPlugin() {
    DelayedInvoke::Get().Init(true);
}

void ProjectApplication::StartUpMgr() {
    GlobalMgr::Instance()->StartUp();
}

void ProjectApplication::AfterInitDefine() {
    AppConst::AfterInit();
    NetConst::AfterInit();
}

void ProjectApplication::StartUpGameMain() const {
    LogUtil::Log("[Application]StartUpGameMain");
    // A restart enters the main part directly; a first start goes through InitialMain.
    if (IsRestart) {
        GameMgr::Instance()->EnterMain();
    } else {
        GameMgr::Instance()->InitialMain();
    }
}

void ProjectApplication::InitSettingMode() {
    InitHDMode();
    InitHFRMode();
}

void ProjectApplication::InitHDMode() {
    // Defaults to on. The default is applied without being stored, so the key appears only after
    // SetIsHDMode.
    isHDMode = PrefsUtil::ReadBool(PrefsKeyConst::Application_isHDMode, true);
    SetHighDefinitionMode(isHDMode);
}

void ProjectApplication::InitHFRMode() {
    isHFRMode = PrefsUtil::ReadBool(PrefsKeyConst::Application_isHFRMode, true);
    SetHighFrameRateMode(isHFRMode);
}

void ProjectApplication::SetIsHDMode(bool isOn) {
    isHDMode = isOn;
    PrefsUtil::WriteBool(PrefsKeyConst::Application_isHDMode, isOn);
    SetHighDefinitionMode(isOn);
}

void ProjectApplication::SetIsHFRMode(bool isOn) {
    isHFRMode = isOn;
    PrefsUtil::WriteBool(PrefsKeyConst::Application_isHFRMode, isOn);
    SetHighFrameRateMode(isOn);
}

void ProjectApplication::SetHighDefinitionMode(bool isOn) {
    // With the mode off, both sides shrink by the same factor: were it 0.75, 1080 by 1920 would
    // become 810 by 1440.
    const Vec2 size = ScreenConst::Get().CurrResolution * (isOn ? 1 : AppConst::HDViewScale);
    SetScreenResolution(size.x, size.y, true);
}

void ProjectApplication::SetHighFrameRateMode(bool isOn) {
    SetFrameRate(isOn ? AppConst::HighFrameRate : AppConst::FrameRate);
}

void ProjectApplication::SetScreenResolution(float width, float height, bool isFullScreen) {
    // Returns before the resolution has changed; the routine does the work at the end of a frame.
    StartRoutine(OnSetScreenResolution(width, height, isFullScreen));
}

Routine ProjectApplication::OnSetScreenResolution(float width, float height, bool isFullScreen) {
    co_await Wait::EndOfFrame();
    // The list is kept across the wait, so that the cameras switched off here are the ones
    // switched on again.
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras) camera->SetEnabled(false);
    Screen::SetResolution(TruncateToInt(width), TruncateToInt(height), isFullScreen);

    // The cameras stay off for another frame, so that none draws while the resolution is changing.
    co_await Wait::EndOfFrame();
    for (const Ref<Camera>& camera : cameras) camera->SetEnabled(true);
}

}  // namespace ProjectApp
