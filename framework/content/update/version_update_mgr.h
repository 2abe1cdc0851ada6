#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/managers/mono_mgr.h"
#include "platform/base/files.h"

namespace Astrolith {

/// Brings the downloadable resources up to date at start-up: unpacks the shipped archive on the first run,
/// then fetches the files whose digest differs from the asset server's.
///
/// "version.txt" is one line such as "v=1.0.7", of which only the third number is compared. "abfiles.txt"
/// has a line "name=md5=size" for each file. The local copies of both are written last, so an interrupted
/// update is taken up again at the next start.
class VersionUpdateMgr : public BaseMonoMgr<VersionUpdateMgr> {
public:
    /// One file to fetch.
    struct FileUpdateData {
        std::string abName;
        std::string md5;
        int64_t length = 0;
        std::string downServUrl;
        std::string saveLoaclPath;
    };

    /// `onComplete` runs once if the procedure reaches its end. A failure shows on the loading screen
    /// instead.
    void StartUpProcess(Action<> onComplete);

    /// The parts of a version file's version; none when it has not three.
    static std::vector<std::string> GetVersionData(const std::string& versionText);
    /// The server's files that are absent from the local list or differ from it. Throws for a malformed
    /// server line.
    static std::vector<FileUpdateData> GetUpdateFileDatas(const std::string& servUrl,
                                                          const std::string& localPath,
                                                          const std::vector<std::string>& servFiles,
                                                          const std::vector<std::string>& localFiles);
    /// "512B", "1K", "4M": rounded down.
    static std::string GetFileSizeInfo(int64_t size);

private:
    void InitPaths();
    /// Whatever a step throws ends the procedure as failed.
    Routine RunSteps(Routine steps);
    Routine RunFromStart();

    void HandleInstallApkProcess();
    void ClearEnviroment();
    Routine HandleAssetProcess();
    Routine CopyAssetPackage();
    static void SetNoHasAssetPackage();
    Routine ExtractAll();

    Routine HotUpdateAsset();
    Routine CheckAssetVersionUpdate();
    bool IsOlderThanServer() const;
    Routine GetUpdateFile();
    void OpenHotUpdateView();
    Routine OnHotUpdateDown();
    Routine DownloadFile(FileUpdateData file);
    /// Throws when no good answer comes within `timeout` seconds.
    Routine Download(std::string url, double timeout, Bytes& body);

    void OnHotUpdateComplete();
    static void OnHotUpdateFailed(const std::string& reason);

    std::string streamingPath;
    std::string dataPath;
    std::string webAssetsUrl;
    std::string webPlatformAssetsUrl;
    std::string platformDataPath;
    std::string inReadZipUrl;
    std::string outReadZipUrl;
    std::string inVersionFileUrl;
    std::string outVersionFileUrl;
    std::string servVersionFileUrl;
    std::string localABFilesTxtUrl;
    std::string servABFilesTxtUrl;

    std::vector<FileUpdateData> updateDatas;
    Action<> onCompleteFunc;
    /// The server's version file and file list as received, until they are written.
    Bytes servVerData;
    Bytes servCompleteABFilesTxtBytes;
};

}  // namespace Astrolith
