#include "app/shell/login/config_cache.h"

#include <filesystem>

#include "app/channel/channel.h"
#include "app/protocol/session_messages.h"
#include "app/shell/path_const.h"
#include "framework/core/log/log_util.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/base64_encode_util.h"
#include "framework/net/prefs_util.h"

namespace ProjectApp {

namespace {

constexpr const char* kBeforeVerCodeKey = "LoginCtrl_beforeVerCode";
constexpr const char* kHashKey = "LoginCtrl_operationConfigLocalHash";

}  // namespace

std::string EncipherStoredText(std::string_view text) {
    return Base64EncodeUtil::Base64EncodeString(AESEncryptUtil::Encrypt(text));
}

std::string DecipherStoredText(std::string_view stored) {
    return AESEncryptUtil::Decrypt(Base64EncodeUtil::Base64DecodeBytes(stored));
}

void ConfigCache::PrepareFolder() {
    CheckApkInstall();
    CreateDirectory();
}

void ConfigCache::CheckApkInstall() {
    const int verCode = Channel::Current()->ver_code();
    const bool isKnown = PrefsUtil::HasKey(kBeforeVerCodeKey);
    if (isKnown && PrefsUtil::ReadInt(kBeforeVerCodeKey) >= verCode) return;
    PrefsUtil::WriteInt(kBeforeVerCodeKey, verCode);
    if (isKnown) DeleteDirectory();
}

// A folder that cannot be changed must not stop the login; the writes into it report the trouble.
void ConfigCache::CreateDirectory() {
    std::error_code ignored;
    std::filesystem::create_directories(PathConst::ConfigDir(), ignored);
}

void ConfigCache::DeleteDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(PathConst::ConfigDir(), ignored);
}

void ConfigCache::CheckLocalOperationConfig(C2S_reg_login_data& request) {
    if (FileExists(PathConst::OperationConfigPath())) {
        operationConfigHash = PrefsUtil::ReadString(kHashKey);
        if (!operationConfigHash.empty()) hasOperationConfig = true;
    }
    if (!hasOperationConfig) return;

    try {
        const std::string stored = ReadFile(PathConst::OperationConfigPath()).value();
        operationConfig = SerializeUtil::ToObject<Conf>(DecipherStoredText(stored));
    } catch (const std::exception&) {
        operationConfig = nullptr;
        isCrackOperationConfig = true;
    }
    hasOperationConfig = operationConfig != nullptr;
    if (hasOperationConfig) request.conf_hash = operationConfigHash;
}

void ConfigCache::SetOperationConfig(S2C_reg_login_data& reply) {
    if (!reply.conf) {
        reply.conf = operationConfig;
        return;
    }
    try {
        WriteFileAtomically(PathConst::OperationConfigPath(),
                            EncipherStoredText(SerializeUtil::ToJson(reply.conf)));
        PrefsUtil::WriteString(kHashKey, reply.conf_hash);
        LogUtil::Log("[LoginCtrl]Update OperationConfig Succeed");
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[LoginCtrl]Update OperationConfig Failed: {0}", error.what());
    }
}

}  // namespace ProjectApp
