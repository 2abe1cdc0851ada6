#pragma once

#include <string>

/// What the framework shares with its plug-ins.
namespace AstrolithPlugin {

struct PlatformUtil {
    /// The platform's folder in asset paths, such as "android"; empty where there is none.
    static std::string PlatformName();

    /// The build target.
    static constexpr bool IsEditor = false;
    static constexpr bool IsMobilePlatform = true;
    static constexpr bool IsStandalone = false;
    static constexpr bool IsAndroid = true;
    static constexpr bool IsiOS = false;
};

}  // namespace AstrolithPlugin
