#include "framework/content/path_util.h"

#include <filesystem>

#include "framework/core/app/app_const.h"
#include "framework/core/device/platform_util.h"
#include "platform/engine/device.h"

namespace Astrolith {

std::string PathUtil::ProjectPath() {
    return Device::AssetsFolder() + "/";
}

std::string PathUtil::StreamingAssetsPath() {
    return Device::StreamingFolder() + "/";
}

std::string PathUtil::RawDataPath() {
    return Device::DataFolder() + "/";
}

NullableString PathUtil::DataPath() {
    if (AppConst::Get().IsDevelopMode) return StreamingAssetsPath();
    const RuntimePlatform platform = Device::Facts().platform;
    if (platform == RuntimePlatform::macOS || platform == RuntimePlatform::Web ||
        platform == RuntimePlatform::Linux) {
        return nullptr;
    }
    return RawDataPath();
}

std::string PathUtil::PlatformSubDataPath() {
    return Format("{0}/{1}/", "www", AstrolithPlugin::PlatformUtil::PlatformName());
}

std::string PathUtil::PlatformDataPath() {
    return DataPath().Str() + PlatformSubDataPath();
}

std::string PathUtil::FileProtoStreamingAssetsPath() {
    return "file:///" + StreamingAssetsPath();
}

std::string PathUtil::FileProtoPlatformDataPath() {
    return "file:///" + PlatformDataPath();
}

void IOUtil::DeleteTargetFolderTheAllFileAndFolder(const std::string& path) {
    for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry);
}

}  // namespace Astrolith
