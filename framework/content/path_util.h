#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/base/nullable_string.h"

namespace Astrolith {

/// The client's folders. Each ends in "/", so callers only append names.
struct PathUtil {
    static std::string ProjectPath();
    /// Files shipped as they are.
    static std::string StreamingAssetsPath();
    /// The writable folder that lasts between runs.
    static std::string RawDataPath();
    /// Where updated resources live: the shipped folder in development mode, else the writable one. Null on
    /// a platform that takes no updates.
    static NullableString DataPath();
    /// "www/android/", relative to `DataPath` and to the asset server's address alike.
    static std::string PlatformSubDataPath();
    static std::string PlatformDataPath();
    static std::string FileProtoStreamingAssetsPath();
    static std::string FileProtoPlatformDataPath();
};

struct IOUtil {
    /// Empties an existing folder. Throws when something cannot be deleted.
    static void DeleteTargetFolderTheAllFileAndFolder(const std::string& path);
};

}  // namespace Astrolith
