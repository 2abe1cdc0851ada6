#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/base/process.h"

namespace platform {

/// The build settings: keys, hosts and ids that stay out of the sources. The file is read on first use; a
/// missing or faulty one throws an error that names it. Its values are never logged.
class Settings : public ProcessWide<Settings> {
public:
    Settings();
    explicit Settings(const std::string& path);

    /// The file, which errors name.
    const std::string& Path() const { return path_; }
    /// The text under `key`; throws when there is none.
    const std::string& Text(std::string_view key) const;

    /// A "ws://" address to use in place of the configured servers; empty for none.
    std::string serverUrlOverride;

private:
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string path_;
    Json values_;
};

}  // namespace platform
