#include "framework/core/device/platform_util.h"

#include "platform/engine/device.h"

namespace AstrolithPlugin {

std::string PlatformUtil::PlatformName() {
    using enum platform::RuntimePlatform;
    switch (platform::Device::Facts().platform) {
        case Android:
            return "android";
        case iOS:
            return "ios";
        case Windows:
        case WindowsEditor:
            return "windows";
        case macOS:
            return "osx";
        case Web:
            return "webgl";
        default:
            return "";
    }
}

}  // namespace AstrolithPlugin
