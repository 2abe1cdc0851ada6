#include "platform/base/settings.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/base/files.h"

namespace platform {
namespace {

constexpr size_t kAesBytes = 16;

/// The build links the settings file into the install folder; errors should name the file itself.
std::string InstalledPath() {
    const std::string link = InstallFolder() + "settings.json";
    return std::filesystem::is_symlink(link) ? std::filesystem::read_symlink(link).string() : link;
}

}  // namespace

Settings::Settings() : Settings(InstalledPath()) {}

Settings::Settings(const std::string& path) : path_(path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
        const int error = errno;
        // Only a missing file is one that a new set-up would write; any other is the user's to mend.
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored)) Fail("is missing; ./run.sh writes a new one");
        Fail(Format("cannot be read: {0}", std::strerror(error)));
    }
    try {
        values_ = Json::Parse(*text);
    } catch (const JsonError& error) {
        Fail(error.what());
    }
    for (const char* key : {"aes_key", "aes_iv"}) {
        if (Text(key).size() != kAesBytes) Fail(Format("\"{0}\" must have {1} characters", key, kAesBytes));
    }
}

const std::string& Settings::Text(std::string_view key) const {
    if (!values_[key].IsString()) Fail(Format("\"{0}\" must be a text", key));
    return values_[key].AsString();
}

void Settings::Fail(std::string_view problem) const {
    throw std::runtime_error(Format("Settings file {0}: {1}", path_, problem));
}

}  // namespace platform
