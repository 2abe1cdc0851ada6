/*
 * Copies the application's build data into the manager and reads single numbers out of a version
 * split at its dots.
 */
#include "framework/content/update/version_mgr.h"

#include "platform/base/text.h"

namespace Astrolith {
namespace {

// A part that is absent or not a number counts as 0: "2.5" gives 5 at index 1 and 0 at index 2.
int PartOf(const VersionMgr::Version& version, size_t index) {
    return index < version.size() ? ParseInt(version[index]).value_or(0) : 0;
}

}  // namespace

void VersionMgr::Init() {
    BaseMgr::Init();
    InitVersion();
}

void VersionMgr::InitVersion() {
    const AppInfoConst& info = AppInfoConst::Get();
    AppName = info.AppName;
    ChannelType = info.ChannelType;
    ChannelName = info.ChannelName;
    IsRelease = info.IsRelease;
    AppVersion = info.AppVersion;
    BundleVersionCode = info.BundleVersionCode;
    // Split from the member, so it must follow the assignment of `AppVersion`.
    AppVersions = Split(AppVersion, '.');
}

int VersionMgr::GetMainVersion(const Version& version) {
    return PartOf(version, 0);
}

int VersionMgr::GetSubVersion(const Version& version) {
    return PartOf(version, 1);
}

int VersionMgr::GetSmallVersion(const Version& version) {
    return PartOf(version, 2);
}

std::string VersionMgr::GetVersionJoinText(const Version& version) {
    return Join(version, ".");
}

}  // namespace Astrolith
