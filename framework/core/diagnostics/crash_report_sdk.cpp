#include "framework/core/diagnostics/crash_report_sdk.h"

#include "framework/core/log/log_util.h"
#include "platform/base/text.h"
#include "platform/engine/crash_agent.h"
#include "platform/engine/device.h"

namespace AstrolithPlugin {

using namespace Astrolith;

namespace {

constexpr int kSceneTag = 3450;

}  // namespace

void CrashReportSDK::SetInfo(std::string channelName, std::string appVersion, std::string user) {
    CrashReportSDK& self = Get();
    self.ChannelName = std::move(channelName);
    self.AppVersion = std::move(appVersion);
    self.User = std::move(user);
}

void CrashReportSDK::Init(const std::string& appIdForAndroid, const std::string& appIdForiOS) {
    const RuntimePlatform running = Device::Facts().platform;
    if (running != RuntimePlatform::Android && running != RuntimePlatform::iOS) return;
    const std::string& appId = running == RuntimePlatform::Android ? appIdForAndroid : appIdForiOS;
    if (appId.empty() || Contains(appId, "No")) return;

    CrashReportSDK& self = Get();
    self.AppIDForAndroid = appIdForAndroid;
    self.AppIDForiOS = appIdForiOS;
    InitSDKBefore();
    InitSDK(appId);
    InitUser();
    LogUtil::Log("[CrashReportSDK]Init Done");
}

void CrashReportSDK::InitSDKBefore() {
    CrashAgent& agent = CrashAgent::Get();
    const CrashReportSDK& self = Get();
    agent.SetDebugMode(false);
    agent.SetDefaults(self.ChannelName, self.AppVersion, self.User, 0);
    agent.SetReportLevel(CrashAgent::Level::Error);
    agent.SetQuitAfterCrash(false);
    agent.SetLogCallback(nullptr);
}

void CrashReportSDK::InitSDK(const std::string& appId) {
    CrashAgent::Get().Start(appId);
    CrashAgent::Get().EnableExceptionHandler();
}

void CrashReportSDK::InitUser() {
    CrashAgent::Get().SetUserId(Get().User);
    CrashAgent::Get().SetSceneTag(kSceneTag);
}

}  // namespace AstrolithPlugin
