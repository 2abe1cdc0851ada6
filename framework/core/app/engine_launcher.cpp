#include "framework/core/app/engine_launcher.h"

#include <stdexcept>

#include "framework/core/app/app_const.h"
#include "framework/core/log/log_util.h"
#include "framework/core/managers/app_obj_const.h"
#include "framework/core/scene/engine_util.h"
#include "platform/base/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "platform/engine/world_pointer.h"
#include "platform/gui/log_viewer.h"

namespace Astrolith {
namespace {

constexpr std::string_view AppInfoPath = "Preset/VersionMgr/AppInfo";
constexpr std::string_view EventSystemPath = "Preset/EngineEventSystem/EngineEventSystem";
constexpr std::string_view LogViewerPath = "Preset/LogViewer/LogViewer";

struct LauncherState : ProcessWide<LauncherState> {
    Action<> EnterAppMainFunc;
    Weak<platform::LogViewer> LogViewer;
};

float SecondsSinceStart() {
    return static_cast<float>(Time::RealNow());
}

template <class T>
Ref<T> LoadRequired(std::string_view path) {
    Ref<T> asset = Resources::Load<T>(path);
    if (!asset) throw std::runtime_error(Format("The resource \"{0}\" is missing", path));
    return asset;
}

/// An absent member is empty; one that is present must be a string, even when it is null.
std::string TextOrEmpty(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member ? member->AsString() : std::string();
}

}  // namespace

void EngineLauncher::SetEnterAppMainFunc(Action<> enterAppMainFunc) {
    LauncherState::Get().EnterAppMainFunc = std::move(enterAppMainFunc);
}

Ref<LogViewer> EngineLauncher::LogViewer() {
    return LauncherState::Get().LogViewer.Lock();
}

void EngineLauncher::OnAttached() {
    SingletonMonoSimple::OnAttached();
    InitAssistSetting();
    LogUtil::LogFormat("[EngineLauncher]Awake Time:{0}", SecondsSinceStart());
    EngineUtil::SetDontDestroyOnLoad(Owner());
    PreApp::InitEngineEventSystem();
    StartLauncherProcess();
}

void EngineLauncher::StartLauncherProcess() {
    ParseAppInfo();
    EnterAppMain();
}

void EngineLauncher::InitAssistSetting() {
    const LauncherConst& settings = LauncherConst::Get();
    LogUtil::EnableLog(settings.IsEnabledDebugLog, [](const Json& json) { return json.Dump(); });
    if (!settings.IsShowLogViewer) return;

    const Ref<SceneObject> viewer = LoadRequired<ObjectTemplate>(LogViewerPath)->Instantiate(Owner());
    viewer->SetActive(settings.IsEnabledDebugLog);
    LauncherState::Get().LogViewer = viewer->GetComponent<platform::LogViewer>();
    LogViewer()->gestureCount = settings.LogViewerGestureCount;
    LogUtil::Log("[EngineLauncher]LogViewer is ready");
}

void EngineLauncher::ParseAppInfo() {
    AppInfoParser::InitAppInfoConst();
    LogUtil::LogFormat("[EngineLauncher]ParseAppInfo Time:{0}", SecondsSinceStart());
}

void EngineLauncher::EnterAppMain() {
    const Action<>& enter = LauncherState::Get().EnterAppMainFunc;
    if (!enter) throw std::logic_error("The launcher has no entry into the app");
    enter();
}

void EngineEventSystem::OnAttached() {
    SingletonMonoSimple::OnAttached();
    EngineUtil::SetDontDestroyOnLoad(Owner());
    eventObj = LoadRequired<ObjectTemplate>(EventSystemPath)->Instantiate(Owner());
    eventSystem = eventObj->GetComponent<WorldPointerRouter>();
    inputModule = eventObj->GetComponent<PointerSource>();
    LogUtil::Log("[EngineEventSystem]Init");
}

void PreApp::InitEngineEventSystem() {
    SceneObject::Create(AppObjConst::EngineEventSystemGoName)->AddComponent<EngineEventSystem>();
    LogUtil::Log("[PreApp]InitEngineEventSystem");
}

void AppInfoParser::InitAppInfoConst() {
    const std::string text = LoadRequired<TextAsset>(AppInfoPath)->Text();
    AppInfoConst& info = AppInfoConst::Get();
    try {
        const Json json = Json::Parse(text);
        info.AppName = TextOrEmpty(json, "AppName");
        info.ChannelType = static_cast<ChannelType>(static_cast<std::int32_t>(json["ChannelType"].AsLong()));
        info.ChannelName = TextOrEmpty(json, "ChannelName");
        info.IsRelease = json["IsRelease"].AsBool();
        info.AppVersion = TextOrEmpty(json, "AppVersion");
        info.BundleVersionCode = json["BundleVersionCode"].AsLong();
    } catch (const JsonError& error) {
        throw JsonError(Format("{0}: {1}", AppInfoPath, error.what()));
    }
    LogUtil::LogFormat("[AppInfo]AppInfo:\n{0}", text);
}

}  // namespace Astrolith
