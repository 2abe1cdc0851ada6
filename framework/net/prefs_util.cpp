/*
 * Passes typed values to and from the preference store and logs them on the way. Booleans are kept
 * as integers, and objects as JSON text that the header's templates convert around the calls made
 * here. Masking touches only the log: what is stored and returned is the full value.
 */
#include "framework/net/prefs_util.h"

#include "framework/core/log/log_util.h"
#include "framework/core/log/secret_mask.h"
#include "platform/engine/preferences.h"

namespace Astrolith {

void PrefsUtil::WriteInt(const std::string& key, int data) {
    PreferenceStore::Get().SetInt(key, data);
    LogUtil::LogFormat("[PrefsUtil WriteInt]Key: {0}\n{1}", key, data);
}

void PrefsUtil::WriteBool(const std::string& key, bool data) {
    PreferenceStore::Get().SetInt(key, data ? PrefsConst::IntTrue : PrefsConst::IntFalse);
    LogUtil::LogFormat("[PrefsUtil WriteBool]Key: {0}\n{1}", key, data);
}

void PrefsUtil::WriteString(const std::string& key, const std::string& data) {
    PreferenceStore::Get().SetString(key, data);
    LogUtil::LogFormat("[PrefsUtil WriteString]Key: {0}\n{1}", key, MaskSecrets(data));
}

// Logs under WriteString's label with a fixed mark for the value. WriteString itself would rely on
// MaskSecrets to recognise what has to be hidden.
void PrefsUtil::WriteSecretString(const std::string& key, const std::string& data) {
    PreferenceStore::Get().SetString(key, data);
    LogUtil::LogFormat("[PrefsUtil WriteString]Key: {0}\n{1}", key, MaskedValue);
}

void PrefsUtil::WriteObjectText(const std::string& key, const std::string& json) {
    PreferenceStore::Get().SetString(key, json);
    LogUtil::LogFormat("[PrefsUtil WriteObject]Key: {0}\n{1}", key, MaskSecrets(json));
}

int PrefsUtil::ReadInt(const std::string& key, int defalutValue) {
    // HasKey decides, not the value, so a stored 0 is returned as 0 even when the default is 5.
    const int data = HasKey(key) ? PreferenceStore::Get().GetInt(key) : defalutValue;
    LogUtil::LogFormat("[PrefsUtil ReadInt]Key: {0}\n{1}", key, data);
    return data;
}

bool PrefsUtil::ReadBool(const std::string& key, bool defalutValue) {
    // An absent key returns the default without a log line.
    if (!HasKey(key)) return defalutValue;
    // Any stored number but 1 reads as false, whatever the default is: a key that WriteInt set to
    // 5 gives false.
    const bool data = PreferenceStore::Get().GetInt(key) == PrefsConst::IntTrue;
    LogUtil::LogFormat("[PrefsUtil ReadBool]Key: {0}\n{1}", key, data);
    return data;
}

std::string PrefsUtil::ReadString(const std::string& key) {
    std::string data = PreferenceStore::Get().GetString(key);
    LogUtil::LogFormat("[PrefsUtil ReadString]Key: {0}\n{1}", key, MaskSecrets(data));
    return data;
}

std::string PrefsUtil::ReadSecretString(const std::string& key) {
    std::string data = PreferenceStore::Get().GetString(key);
    // An empty value is logged as empty, so the log shows whether a secret was there without
    // showing it.
    LogUtil::LogFormat("[PrefsUtil ReadString]Key: {0}\n{1}", key, data.empty() ? "" : MaskedValue);
    return data;
}

std::string PrefsUtil::ReadObjectText(const std::string& key) {
    std::string json = PreferenceStore::Get().GetString(key);
    // An absent key and an empty text both leave `json` empty. HasKey tells them apart for the log
    // only; ReadObject returns null for either.
    if (!HasKey(key)) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Not Has Key", key);
    } else if (json.empty()) {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}, Data Is Null", key);
    } else {
        LogUtil::LogFormat("[PrefsUtil ReadObject]Key: {0}\n{1}", key, MaskSecrets(json));
    }
    return json;
}

bool PrefsUtil::HasKey(const std::string& key) {
    return PreferenceStore::Get().HasKey(key);
}

void PrefsUtil::DeleteKey(const std::string& key) {
    PreferenceStore::Get().DeleteKey(key);
}

}  // namespace Astrolith
