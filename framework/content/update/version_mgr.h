#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/app/app_const.h"
#include "framework/core/managers/mgr.h"

namespace Astrolith {

/// The versions of this build, taken from the app-info file at start-up.
class VersionMgr : public BaseMgr<VersionMgr> {
public:
    /// The dot-separated parts of a version.
    using Version = std::vector<std::string>;

    Astrolith::ChannelType ChannelType = Astrolith::ChannelType::LocalDebug;
    std::string AppName;
    std::string ChannelName;
    bool IsRelease = false;
    std::string AppVersion;
    int64_t BundleVersionCode = 0;
    Version AppVersions;

    void Init() override;
    void InitVersion();

    /// The first, second and third part; 0 when it is absent or no number.
    static int GetMainVersion(const Version& version);
    static int GetSubVersion(const Version& version);
    static int GetSmallVersion(const Version& version);
    static std::string GetVersionJoinText(const Version& version);
};

}  // namespace Astrolith
