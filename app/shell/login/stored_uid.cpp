#include "app/shell/login/stored_uid.h"

#include <algorithm>

#include "app/prelude.h"
#include "app/shell/login/config_cache.h"
#include "framework/core/log/log_util.h"
#include "framework/net/prefs_util.h"
#include "platform/base/json.h"
#include "platform/base/text.h"

namespace ProjectApp {

namespace {

constexpr const char* kLocalUidKey = "LoginCtrl_localUid";
/// A JSON list of the stored forms of ids that other keys made.
constexpr const char* kSetAsideKey = "LoginCtrl_setAsideLocalUids";

/// Empty when the build's keys do not open it.
std::string Decipher(const std::string& stored) {
    try {
        std::string uid = DecipherStoredText(stored);
        // Another key deciphers without complaint, into random bytes.
        const bool isNoise = Contains(uid, "\uFFFD") ||
                             std::any_of(uid.begin(), uid.end(), [](unsigned char c) { return c < ' '; });
        return isNoise ? "" : uid;
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<std::string> ReadSetAside() {
    std::vector<std::string> stored;
    try {
        const Json list = Json::Parse(PrefsUtil::ReadSecretString(kSetAsideKey));
        for (const Json& entry : list.AsArray()) stored.push_back(entry.AsString());
    } catch (const JsonError&) {
        // None, or not of this program's making.
    }
    return stored;
}

void WriteSetAside(const std::vector<std::string>& stored) {
    if (stored.empty()) return PrefsUtil::DeleteKey(kSetAsideKey);
    Json list{Json::Array()};
    for (const std::string& entry : stored) list.AsArray().emplace_back(entry);
    PrefsUtil::WriteSecretString(kSetAsideKey, list.Dump());
}

}  // namespace

std::string StoredUid::Read() {
    const bool isStored = PrefsUtil::HasKey(kLocalUidKey);
    const std::string current = isStored ? PrefsUtil::ReadSecretString(kLocalUidKey) : "";
    if (std::string uid = Decipher(current); !uid.empty()) return uid;
    if (!isStored && !PrefsUtil::HasKey(kSetAsideKey)) return {};

    // One of the ids set aside may be this build's again.
    std::vector<std::string> setAside = ReadSetAside();
    const auto readable =
        std::ranges::find_if(setAside, [](const std::string& stored) { return !Decipher(stored).empty(); });
    std::string uid;
    if (readable != setAside.end()) {
        uid = Decipher(*readable);
        PrefsUtil::WriteSecretString(kLocalUidKey, *readable);
        setAside.erase(readable);
    } else if (isStored) {
        PrefsUtil::DeleteKey(kLocalUidKey);
    }
    if (!current.empty() && std::ranges::find(setAside, current) == setAside.end()) {
        setAside.push_back(current);
        LogUtil::LogError(
            "[LoginCtrl]The stored account cannot be deciphered: it needs the keys it was made with. It is "
            "set "
            "aside, and comes back at the next start once the settings file with those keys is restored");
    }
    if (isStored || !uid.empty()) WriteSetAside(setAside);
    return uid;
}

bool StoredUid::Write(const std::string& uid) {
    if (uid.empty() || !Read().empty()) return false;
    PrefsUtil::WriteSecretString(kLocalUidKey, EncipherStoredText(uid));
    return true;
}

}  // namespace ProjectApp
