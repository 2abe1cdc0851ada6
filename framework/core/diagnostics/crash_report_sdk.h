#pragma once

#include <string>

#include "framework/prelude.h"

namespace AstrolithPlugin {

/// Configures and starts the crash-report agent.
class CrashReportSDK : public platform::ProcessWide<CrashReportSDK> {
public:
    /// What reports are tagged with; it reaches the agent at the next `Init`.
    static void SetInfo(std::string channelName, std::string appVersion, std::string user);
    /// Does nothing unless the running platform has an id that is no placeholder.
    static void Init(const std::string& appIdForAndroid, const std::string& appIdForiOS);

private:
    static void InitSDKBefore();
    static void InitSDK(const std::string& appId);
    static void InitUser();

    std::string AppIDForAndroid;
    std::string AppIDForiOS;
    std::string ChannelName;
    std::string AppVersion;
    std::string User;
};

}  // namespace AstrolithPlugin
