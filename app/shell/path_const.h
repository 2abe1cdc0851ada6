#pragma once

#include <string>

#include "app/prelude.h"
#include "framework/content/path_util.h"

namespace ProjectApp {

/// Where the downloaded tables and the operation configuration are cached.
struct PathConst {
    static std::string ConfigDir() { return PathUtil::RawDataPath() + "Data/Config/"; }
    static std::string OperationConfigPath() { return ConfigDir() + "OperationConfig.bytes"; }
};

}  // namespace ProjectApp
