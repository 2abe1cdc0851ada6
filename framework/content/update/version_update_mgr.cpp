#include "framework/content/update/version_update_mgr.h"

#include <filesystem>
#include <map>

#include "framework/content/path_util.h"
#include "framework/content/update/compression.h"
#include "framework/content/update/version_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/app/game_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/coroutine_mgr.h"
#include "framework/net/http_mgr.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "platform/base/cipher.h"
#include "platform/base/frame.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"
#include "platform/net/http.h"
#include "platform/net/network.h"

namespace Astrolith {
namespace {

constexpr const char* wwwZipName = "www.zip";
constexpr const char* abFilesTxtName = "abfiles.txt";
constexpr const char* versionTxtName = "version.txt";
constexpr int firstBundleVersionCode = 1;

// Seconds. A listed file is given time for its size as well, at the pace of a poor mobile line.
constexpr double kListTimeout = HttpMgr::DefaultTimeout;
constexpr double kFileTimeout = 10;
constexpr double kSlowestBytesPerSecond = 50'000;

/// On Android the shipped files lie inside the app's package, and must be copied out before they can be
/// opened.
bool IsAndroid() {
    return Device::Facts().platform == RuntimePlatform::Android;
}

bool IsMd5(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

/// A listing without a digest matches nothing, since nothing could tell what it was meant to be.
bool MatchesListing(const Bytes& content, const VersionUpdateMgr::FileUpdateData& file) {
    return std::ssize(content) == file.length && IsMd5(file.md5) &&
           EqualsIgnoringCase(Md5Hex(content), file.md5);
}

}  // namespace

void VersionUpdateMgr::StartUpProcess(Action<> onComplete) {
    onCompleteFunc = std::move(onComplete);
    updateDatas.clear();
    StartRoutine(RunSteps(RunFromStart()));
}

Routine VersionUpdateMgr::RunSteps(Routine steps) {
    try {
        co_await steps;
    } catch (const std::exception& error) {
        OnHotUpdateFailed(error.what());
    }
}

Routine VersionUpdateMgr::RunFromStart() {
    InitPaths();
    HandleInstallApkProcess();
    co_await HandleAssetProcess();
}

void VersionUpdateMgr::InitPaths() {
    // Without a folder the paths would be relative, and clearing them would hit the working directory.
    if (PathUtil::DataPath().empty()) throw std::runtime_error("No Data Path On This Platform");
    streamingPath = PathUtil::StreamingAssetsPath();
    dataPath = PathUtil::DataPath();
    webAssetsUrl = NetConst::Get().AssetsWebUrl;
    webPlatformAssetsUrl = webAssetsUrl + PathUtil::PlatformSubDataPath();
    platformDataPath = PathUtil::PlatformDataPath();
    inReadZipUrl = streamingPath + wwwZipName;
    outReadZipUrl = dataPath + wwwZipName;
    inVersionFileUrl = streamingPath + versionTxtName;
    outVersionFileUrl = dataPath + versionTxtName;
    servVersionFileUrl = webAssetsUrl + versionTxtName;
    localABFilesTxtUrl = platformDataPath + abFilesTxtName;
    servABFilesTxtUrl = webPlatformAssetsUrl + abFilesTxtName;
}

void VersionUpdateMgr::HandleInstallApkProcess() {
    if (!AppConst::Get().IsReleaseApp) return;
    const std::string key = PrefsKeyConst::VersionUpdateMgr_beforeInstallCode;
    const int64_t beforeCode = ParseLong(PrefsUtil::ReadString(key)).value_or(0);
    const int64_t currCode = VersionMgr::Instance()->BundleVersionCode;
    if (beforeCode == firstBundleVersionCode) {
        PrefsUtil::WriteString(key, ToText(currCode));
        LogUtil::Log("[VersionUpdateMgr]Installed Over The First Release: Resources Kept");
    } else if (beforeCode != currCode) {
        ClearEnviroment();
        PrefsUtil::WriteString(key, ToText(currCode));
        LogUtil::Log("[VersionUpdateMgr]New Package Installed: Resources Cleared");
    }
    LogUtil::LogFormat("[VersionUpdateMgr]InstallApkInfo:BeforeCode:{0} CurrCode:{1}", beforeCode, currCode);
}

void VersionUpdateMgr::ClearEnviroment() {
    MakeFolders(dataPath);
    if (std::filesystem::is_directory(platformDataPath))
        IOUtil::DeleteTargetFolderTheAllFileAndFolder(platformDataPath);
    RemoveFile(outVersionFileUrl);
}

Routine VersionUpdateMgr::HandleAssetProcess() {
    const bool isExtracted = FileExists(outVersionFileUrl) && FileExists(localABFilesTxtUrl);
    if (!isExtracted) {
        ClearEnviroment();
        co_await CopyAssetPackage();
        if (AppConst::Get().HasAssetPackage) co_await ExtractAll();
    }
    co_await HotUpdateAsset();
}

Routine VersionUpdateMgr::CopyAssetPackage() {
    LogUtil::Log("[VersionUpdateMgr]Start Copy Asset Package");
    App::SetLoadingUI("Copying resources...", 5, false);
    if (!IsAndroid()) {
        if (!FileExists(inReadZipUrl)) SetNoHasAssetPackage();
        co_return;
    }
    co_await Wait::NextFrame();
    if (const auto archive = ReadFile(inReadZipUrl)) {
        WriteFileAtomically(outReadZipUrl, *archive);
    } else {
        LogUtil::LogError("[VersionUpdateMgr]Android Check Asset Package Error: cannot read " + inReadZipUrl);
        SetNoHasAssetPackage();
    }
}

void VersionUpdateMgr::SetNoHasAssetPackage() {
    AppConst::Get().HasAssetPackage = false;
    LogUtil::Log("[VersionUpdateMgr]App Has Asset Package : " + ToText(false));
}

Routine VersionUpdateMgr::ExtractAll() {
    LogUtil::Log("[VersionUpdateMgr]Start Extract Asset");
    App::SetLoadingUI("Unpacking resources...", 10, false);

    const auto isUnzipped = std::make_shared<bool>(false);
    const std::string archive = IsAndroid() ? outReadZipUrl : inReadZipUrl;
    WaitForThreadedTask unzip(
        {ProcessOwner(),
         [isUnzipped, archive, folder = dataPath] { *isUnzipped = GZipHelper::UnZip(archive, folder); }},
        ThreadPriority::AboveNormal);
    co_await unzip;
    LogUtil::LogFormat("[VersionUpdateMgr]Extract {0} Inside Asset Complete Result : {1}", wwwZipName,
                       *isUnzipped);
    co_await Wait::EndOfFrame();
    if (!*isUnzipped) throw std::runtime_error("Extract Failed: " + archive);

    if (IsAndroid()) {
        RemoveFile(outReadZipUrl);
        LogUtil::Log("[VersionUpdateMgr]Clear Android External AssetZip");
        co_await Wait::EndOfFrame();
    }
    RemoveFile(outVersionFileUrl);
    const auto version = ReadFile(inVersionFileUrl);
    if (!version)
        throw std::runtime_error("WWW Failed: " + inVersionFileUrl + " Error: cannot read the file Text: ");
    WriteFileAtomically(outVersionFileUrl, *version);
    LogUtil::LogFormat("[VersionUpdateMgr]Extract Local {0} Complete", versionTxtName);
    co_await Wait::EndOfFrame();
    LogUtil::Log("[VersionUpdateMgr]All Extract Complete");
}

Routine VersionUpdateMgr::HotUpdateAsset() {
    if (!AppConst::Get().IsHotUpdateMode) co_return OnHotUpdateComplete();
    App::SetLoadingUIInfo("Checking for updates...");
    LogUtil::Log("[VersionUpdateMgr]HotUpdateAsset");
    MakeFolders(platformDataPath);
    co_await CheckAssetVersionUpdate();
}

Routine VersionUpdateMgr::CheckAssetVersionUpdate() {
    LogUtil::Log("[VersionUpdateMgr]Check AssetVersion");
    LogUtil::Log("[VersionUpdateMgr]Downing " + servVersionFileUrl);
    co_await Download(servVersionFileUrl, kListTimeout, servVerData);
    const std::vector<std::string> version = GetVersionData(TextOf(servVerData));
    if (version.empty()) throw std::runtime_error("Malformed Version File: " + servVersionFileUrl);
    AppConst::Get().ServerAssetVersions = Make<VersionMgr::Version>(version);

    const bool isNeedUpdate = IsOlderThanServer();
    co_await Wait::EndOfFrame();
    if (!isNeedUpdate) co_return OnHotUpdateComplete();
    co_await GetUpdateFile();
    OpenHotUpdateView();
}

bool VersionUpdateMgr::IsOlderThanServer() const {
    const auto localText = ReadFile(outVersionFileUrl);
    const std::vector<std::string> local = GetVersionData(localText.value_or(""));
    if (local.empty()) {
        LogUtil::Log("[VersionUpdateMgr]Curr AssetVersion:No Have LocalVersion File");
        return true;
    }
    AppConst::Get().LocalAssetVersions = Make<VersionMgr::Version>(local);
    LogUtil::Log("[VersionUpdateMgr]AssetVersion Info:LocalVersion: " + *localText +
                 " | ServerVersion: " + TextOf(servVerData));
    return VersionMgr::GetSmallVersion(local) <
           VersionMgr::GetSmallVersion(*AppConst::Get().ServerAssetVersions);
}

std::vector<std::string> VersionUpdateMgr::GetVersionData(const std::string& versionText) {
    const std::vector<std::string> fields = Split(Trim(versionText), '=');
    if (fields.size() < 2) return {};
    const std::vector<std::string> parts = Split(fields[1], '.');
    return parts.size() < 3 ? std::vector<std::string>() : parts;
}

Routine VersionUpdateMgr::GetUpdateFile() {
    LogUtil::Log("[VersionUpdateMgr]Downing:" + servABFilesTxtUrl);
    co_await Download(servABFilesTxtUrl, kListTimeout, servCompleteABFilesTxtBytes);
    updateDatas = GetUpdateFileDatas(webPlatformAssetsUrl, platformDataPath,
                                     Split(Trim(TextOf(servCompleteABFilesTxtBytes)), '\n'),
                                     Split(Trim(ReadFile(localABFilesTxtUrl).value_or("")), '\n'));
    co_await Wait::EndOfFrame();
}

std::vector<VersionUpdateMgr::FileUpdateData> VersionUpdateMgr::GetUpdateFileDatas(
    const std::string& servUrl, const std::string& localPath, const std::vector<std::string>& servFiles,
    const std::vector<std::string>& localFiles) {
    // A damaged local line only costs a download.
    std::map<std::string, std::string> localMd5;
    for (const std::string& line : localFiles) {
        const std::vector<std::string> fields = Split(Trim(line), '=');
        if (fields.size() >= 2) localMd5[fields[0]] = fields[1];
    }

    std::vector<FileUpdateData> files;
    for (const std::string& line : servFiles) {
        if (Trim(line).empty()) continue;
        const std::vector<std::string> fields = Split(Trim(line), '=');
        if (fields.size() < 3) throw std::runtime_error("Malformed File List Line: " + line);
        const auto local = localMd5.find(fields[0]);
        if (local != localMd5.end() && local->second == fields[1]) continue;
        files.push_back({fields[0], fields[1], ParseInt(fields[2]).value_or(0), servUrl, localPath});
    }
    return files;
}

void VersionUpdateMgr::OpenHotUpdateView() {
    int64_t totalSize = 0;
    for (const FileUpdateData& file : updateDatas) totalSize += file.length;
    if (totalSize <= 0) return OnHotUpdateComplete();
    App::ShowAffirmUI(Format("An update of {0} is available. Download it now?", GetFileSizeInfo(totalSize)),
                      "Update", "Quit", {this, [this] { StartRoutine(RunSteps(OnHotUpdateDown())); }},
                      [] { GameMgr::Instance()->QuitGame(); });
}

std::string VersionUpdateMgr::GetFileSizeInfo(int64_t size) {
    constexpr int64_t kKilobyte = 1024;
    constexpr int64_t kMegabyte = kKilobyte * kKilobyte;
    if (size < kKilobyte) return ToText(size) + "B";
    return size < kMegabyte ? ToText(size / kKilobyte) + "K" : ToText(size / kMegabyte) + "M";
}

Routine VersionUpdateMgr::OnHotUpdateDown() {
    // Taking the list makes a second press of the confirm button harmless.
    const std::vector<FileUpdateData> files = std::exchange(updateDatas, {});
    if (files.empty()) co_return;
    LogUtil::Log("[VersionUpdateMgr]Start Hot Update Down");
    App::SetLoadingUIInfo("Downloading the update...");
    for (size_t i = 0; i < files.size(); ++i) {
        co_await DownloadFile(files[i]);
        const float share = static_cast<float>(i + 1) / static_cast<float>(files.size());
        App::SetLoadingUIProgress(static_cast<int>(share * 79) + 10, false);
    }
    // The version goes last: once it is there, the list is not compared again.
    WriteFileAtomically(localABFilesTxtUrl, TextOf(std::exchange(servCompleteABFilesTxtBytes, {})));
    WriteFileAtomically(outVersionFileUrl, TextOf(std::exchange(servVerData, {})));
    co_await Wait::EndOfFrame();
    OnHotUpdateComplete();
}

Routine VersionUpdateMgr::DownloadFile(FileUpdateData file) {
    App::SetLoadingUIInfo(Format("Downloading {0} {1}", file.abName, GetFileSizeInfo(file.length)));
    if (!IsContainedPath(file.abName)) throw std::runtime_error("Refused File Name: " + file.abName);
    const std::string url = file.downServUrl + ReplaceAll(UrlEncode(file.abName), "%2F", "/");
    LogUtil::Log("[VersionUpdateMgr]Hot Downing " + url);
    // No download may pass the cap, so neither may the time given to one.
    if (file.length > static_cast<int64_t>(kMaxPayloadSize))
        throw std::runtime_error(Format("File Larger Than {0} Bytes: {1}", kMaxPayloadSize, url));
    Bytes content;
    co_await Download(url, kFileTimeout + static_cast<double>(file.length) / kSlowestBytesPerSecond, content);
    if (!MatchesListing(content, file)) throw std::runtime_error("File Differs From Its Listing: " + url);
    WriteFileAtomically(file.saveLoaclPath + file.abName, TextOf(content));
}

Routine VersionUpdateMgr::Download(std::string url, double timeout, Bytes& body) {
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    SendHttpRequest({.url = url, .timeout = timeout},
                    {this, [reply](const HttpResponse& response) { *reply = response; }});
    while (!*reply) co_await Wait::NextFrame();

    HttpResponse& response = **reply;
    if (!response.error.empty() || response.status != 200) {
        throw std::runtime_error(Format("WebRequest Failed: {0} Error: {1} Code: {2} Text: {3}", url,
                                        response.error, response.status, response.Text()));
    }
    body = std::move(response.data);
}

void VersionUpdateMgr::OnHotUpdateComplete() {
    LogUtil::Log("[VersionUpdateMgr]Hot Update Complete");
    AppConst::Get().LocalAssetVersions = AppConst::Get().ServerAssetVersions;
    // What goes wrong from here on is no failure of the update.
    Guarded("VersionUpdateMgr", std::exchange(onCompleteFunc, nullptr));
}

void VersionUpdateMgr::OnHotUpdateFailed(const std::string& reason) {
    App::SetLoadingUIInfo("The update failed. Please check your network and restart.");
    LogUtil::LogError("[VersionUpdateMgr]" + reason);
}

}  // namespace Astrolith
