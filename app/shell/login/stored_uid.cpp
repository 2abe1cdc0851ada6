#include "app/shell/login/stored_uid.h"

#include <algorithm>

#include "app/prelude.h"
#include "app/shell/login/config_cache.h"
#include "framework/content/path_util.h"
#include "framework/core/log/log_util.h"
#include "framework/net/prefs_util.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/text.h"

namespace ProjectApp {

namespace {

constexpr const char* kLocalUidKey = "LoginCtrl_localUid";
/// A JSON list of the stored forms of ids that other keys made.
constexpr const char* kSetAsideKey = "LoginCtrl_setAsideLocalUids";

/// The second copy of the stored form, in a file of its own: the id is the account's only credential, and a
/// damaged preferences file would otherwise lose it.
std::string CopyFile() {
    return PathUtil::RawDataPath() + "account-id";
}

std::string ReadCopy() {
    return ReadFile(CopyFile()).value_or("");
}

void WriteCopy(const std::string& stored) {
    try {
        WriteFileAtomically(CopyFile(), stored, Readers::Owner);
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[LoginCtrl]The copy of the stored account is not saved: {0}", error.what());
    }
}

/// Both copies at once, so that either one alone keeps the account.
void Store(const std::string& stored) {
    PrefsUtil::WriteSecretString(kLocalUidKey, stored);
    if (ReadCopy() != stored) WriteCopy(stored);
}

void Forget() {
    PrefsUtil::DeleteKey(kLocalUidKey);
    RemoveFile(CopyFile());
}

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
    const bool isInPreferences = PrefsUtil::HasKey(kLocalUidKey);
    const std::string inPreferences = isInPreferences ? PrefsUtil::ReadSecretString(kLocalUidKey) : "";
    const std::string copy = ReadCopy();
    // Whichever copy is sound rewrites the other.
    for (const std::string* stored : {&inPreferences, &copy}) {
        if (std::string uid = Decipher(*stored); !uid.empty()) {
            if (inPreferences != copy) Store(*stored);
            return uid;
        }
    }
    const bool isStored = isInPreferences || !copy.empty();
    const std::string current = isInPreferences ? inPreferences : copy;
    if (!isStored && !PrefsUtil::HasKey(kSetAsideKey)) return {};

    // One of the ids set aside may be this build's again.
    std::vector<std::string> setAside = ReadSetAside();
    const auto readable =
        std::ranges::find_if(setAside, [](const std::string& stored) { return !Decipher(stored).empty(); });
    std::string uid;
    if (readable != setAside.end()) {
        uid = Decipher(*readable);
        Store(*readable);
        setAside.erase(readable);
    } else if (isStored) {
        Forget();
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
    Store(EncipherStoredText(uid));
    return true;
}

}  // namespace ProjectApp
