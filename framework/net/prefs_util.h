#pragma once

#include <string>

#include "framework/net/serialize_util.h"

namespace Astrolith {

struct PrefsConst {
    static constexpr bool BoolDefault = false;
    static constexpr int IntDefault = 0;
    /// The stored forms of a boolean; 0, the store's own default, is neither.
    static constexpr int IntTrue = 1;
    static constexpr int IntFalse = 2;
};

/// The framework's own preference keys.
struct PrefsKeyConst {
    static constexpr const char* Application_isHDMode = "Application_isHDMode";
    static constexpr const char* Application_isHFRMode = "Application_isHFRMode";
    static constexpr const char* VersionUpdateMgr_beforeInstallCode = "VersionUpdateMgr_beforeInstallCode";
    static constexpr const char* AudioMgr_isOpenBGM = "AudioMgr_isOpenBGM";
    static constexpr const char* AudioMgr_isOpenEffect = "AudioMgr_isOpenEffect";
    static constexpr const char* Channel_newAidTest = "Channel_newAidTest";
    static constexpr const char* RedDotDispatcher_beforeRedDotRecords =
        "RedDotDispatcher_beforeRedDotRecords";
};

/// Typed access to the device's preference store. Every read and write is logged with its value, tokens and
/// user ids masked as in the message log; a secret's value is never logged.
class PrefsUtil {
public:
    static void WriteInt(const std::string& key, int data);
    static void WriteBool(const std::string& key, bool data);
    static void WriteString(const std::string& key, const std::string& data);
    /// WriteString and ReadString for a value that opens an account, even enciphered: the build's key
    /// deciphers it.
    static void WriteSecretString(const std::string& key, const std::string& data);
    static std::string ReadSecretString(const std::string& key);
    template <class T>
    static void WriteObject(const std::string& key, const T& data) {
        WriteObjectText(key, SerializeUtil::ToJson(data));
    }

    static int ReadInt(const std::string& key, int defalutValue = PrefsConst::IntDefault);
    static bool ReadBool(const std::string& key, bool defalutValue = PrefsConst::BoolDefault);
    /// Empty for an absent key.
    static std::string ReadString(const std::string& key);
    /// Empty for an absent key or an empty text; throws JsonError for a text that does not fit T.
    template <class T>
    static Ref<T> ReadObject(const std::string& key) {
        return SerializeUtil::ToObject<T>(ReadObjectText(key));
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

private:
    static void WriteObjectText(const std::string& key, const std::string& json);
    static std::string ReadObjectText(const std::string& key);
};

}  // namespace Astrolith
