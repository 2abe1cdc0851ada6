#include "framework/core/app/app_const.h"

#include "framework/content/update/version_mgr.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"

namespace Astrolith {

AppConst::AppConst() : PackageVersion(Device::Facts().appVersion) {
    const std::vector<std::string> DefaultAssetVersions = {"0", "0", "0"};
    LocalAssetVersions = ServerAssetVersions = Make<std::vector<std::string>>(DefaultAssetVersions);
}

void AppConst::Init() {
    Get().IsDevelopMode = true;
    Get().IsDebugMode = true;
    Get().IsHotUpdateMode = false;
}

void AppConst::AfterInit() {
    const Ref<VersionMgr> version = VersionMgr::Instance();
    Get().IsReleaseApp = version->IsRelease;
    Get().ChannelType = version->ChannelType;
    Get().AppVersions = version->AppVersions;
}

void AppConst::UpdateFrameRate() {
    Get().FrameRateTimestep = 1.0f / static_cast<float>(Engine::Get().targetFrameRate);
}

int AppUtil::GetProcessorCount() {
    return Device::Facts().processorCount;
}

void AppUtil::Vibrate() {
    Device::Vibrate();
}

}  // namespace Astrolith
