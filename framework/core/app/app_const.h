#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace Astrolith {

/// LocalDebug talks to the test server, the other two to the release server.
enum class ChannelType : std::int32_t { LocalDebug = 0, NetCheck = 1, NetRelease = 2 };

/// The project's settings. The app fills them first of all, since other settings copy them on first use.
struct AppProjectInfo : ProcessWide<AppProjectInfo> {
    std::string AppName;
    std::string PackageName;
    /// 16 ASCII characters each. Never logged, like the crash-report ids.
    std::string AESKey;
    std::string AESIVector;
    std::string ServerTag;
    std::string WebSocketUrl;
    std::string WebSocketTestUrl;
    std::string Domain;
    /// Begins the name of every method of the native host.
    std::string SDKApiPrefix;
    std::string CrashReportAppIDForAndroid;
    std::string CrashReportAppIDForiOS;
};

/// What the app-info file says about this build.
struct AppInfoConst : ProcessWide<AppInfoConst> {
    std::string AppName;
    /// The native channel overwrites it with the channel it detects.
    Astrolith::ChannelType ChannelType = Astrolith::ChannelType::LocalDebug;
    std::string ChannelName;
    bool IsRelease = false;
    /// Dotted numbers, such as "1.0.3".
    std::string AppVersion;
    std::int64_t BundleVersionCode = 0;
};

/// The application's switches and versions.
struct AppConst : ProcessWide<AppConst> {
    AppConst();

    /// Resets the three mode switches; runs before the managers are registered.
    static void Init();
    /// Takes over what VersionMgr knows; runs after the managers have started.
    static void AfterInit();
    /// Call it after every change of the engine's target frame rate.
    static void UpdateFrameRate();

    static constexpr const char* FrameVersion = "3.0.0";
    static constexpr const char* CommonModuleVersion = "3.0.0";
    static constexpr bool IsResourcesMode_Default = true;
    static constexpr bool IsSyncLoadMode_Default = false;
    static constexpr bool IsDevelopmentBuild = false;
    static constexpr bool IsShowNetDebugLog = false;
    static constexpr bool IsShowNetProtoDebugLog = true;
    static constexpr bool IsRunInBG = true;
    /// Never sleep.
    static constexpr int SleepTimeoutMode = -1;
    static constexpr int VSyncCount = 0;
    static constexpr int AntiAliasing = 0;
    static constexpr int FrameRate = 30;
    static constexpr int HighFrameRate = 60;
    static constexpr float HDViewScale = 0.85f;
    static constexpr float PixelsPerUnit = 100;
    static constexpr float FrameRate30Timestep = 0;
    static constexpr const char* ABExtName = ".bytes";

    std::string PackageName = AppProjectInfo::Get().PackageName;
    std::string PackageVersion;
    /// The version of the built-in configuration tables.
    std::string ConfigInternalVersion;
    /// The version that the server named at login; empty until then.
    std::string ConfigServerVersion;

    /// The host's debug flag. A debug version writes log files.
    bool IsDebugVersion = true;
    /// Skips the resource update.
    bool IsDevelopMode = true;
    bool IsDebugMode = true;
    bool IsHotUpdateMode = false;
    bool IsEnabledEngineProfiler = false;
    bool IsEnableGUI = false;
    bool IsEnableAssistConsole = false;
    bool IsEnableAssistAppProfiler = false;
    bool IsEnabledEngineDebugLog = true;
    bool IsEnabledDebugLog = true;
    /// Seconds a frame at the target rate.
    float FrameRateTimestep = 0;

    bool HasAssetPackage = true;
    bool IsReleaseApp = false;
    Astrolith::ChannelType ChannelType = Astrolith::ChannelType::LocalDebug;
    std::vector<std::string> AppVersions;
    /// One and the same list until the resource update replaces either.
    Ref<std::vector<std::string>> LocalAssetVersions;
    Ref<std::vector<std::string>> ServerAssetVersions;
};

/// How far start-up has come.
struct AppGlobal : ProcessWide<AppGlobal> {
    /// Requests are refused while this is false.
    bool IsLoginSucceed = false;
    bool IsGameStart = false;
};

struct TestConst {
    static constexpr bool isTestWatchVideoAdSuccess = true;
};

struct AppUtil {
    static int GetProcessorCount();
    static int GetMaxLoadCount() { return GetProcessorCount() + 1; }
    /// Assets that the preload pipeline starts in one frame.
    static int GetPreMaxLoadCount() { return 5; }
    static void Vibrate();
};

}  // namespace Astrolith
