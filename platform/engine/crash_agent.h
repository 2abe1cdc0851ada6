#pragma once

#include <string>

#include "platform/base/log.h"
#include "platform/base/process.h"

namespace platform {

/// Turns severe log entries into reports: one JSON object a line in "CrashReports/reports.jsonl" under the
/// data folder, which holds the latest run that had any. Nothing is sent anywhere.
class CrashAgent : public ProcessWide<CrashAgent> {
public:
    enum class Level { Log, Debug, Info, Warning, Assert, Error, Exception };

    struct Config {
        std::string appId;
        std::string channel;
        std::string version;
        std::string user;
        int sceneTag = 0;
        Level lowestLevel = Level::Exception;
    };

    /// Starts reporting; a second call replaces the configuration.
    void Start(Config config);

private:
    class Reporter;

    Ref<Reporter> reporter_;
};

}  // namespace platform
