/*
 * Reads an enciphered configuration file into a process-wide map of tables, from which each parser
 * picks its own table by name. Construction runs the whole path: tables already held, else the
 * downloaded copy, else the built-in one, and then the callback or the failure message. A
 * downloaded copy is also checked against the models registered in `ConfigMgr` by that time.
 */
#include "framework/content/config/json_config_parser.h"

#include "framework/content/config/config_mgr.h"
#include "framework/content/path_util.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/app_msg.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/net/aes_encrypt_util.h"
#include "platform/base/cipher.h"

namespace Astrolith {
namespace {

/// The whole file, by table name. It outlasts a restart.
struct Tables : ProcessWide<Tables> {
    // Empty until a copy has been read, which tells "not read yet" from "read, but without
    // tables".
    std::optional<Json::Members> AllConfigDict;
};

void LogUnreadable(const std::string& source, const std::string& problem) {
    LogUtil::LogErrorFormat("[JsonConfigParser]Error: Cannot Read {0}: {1}", source, problem);
}

void SendFailure() {
    AppDispatcher::Instance()->Dispatch(AppMsg::System_ConfigInitFailed);
}

}  // namespace

JsonConfigParser::JsonConfigParser(std::string assetPath, std::string configName, LoadedFunc onLoadedFunc)
    : assetPath(std::move(assetPath)),
      configName(std::move(configName)),
      onLoadedFunc(std::move(onLoadedFunc)) {
    EngineLoadConfig();
}

void JsonConfigParser::EngineLoadConfig() {
    // The order is the preference, and the first success ends the search: a second parser finds
    // the map filled and opens no file.
    Finish(Tables::Get().AllConfigDict || ReadDownloadedCopy() || ReadBuiltInCopy());
}

// Reads the file even when tables are held already. They are replaced on success and stay as they
// were on failure.
void JsonConfigParser::IOLoadConfig() {
    assetPath = "Assets/_Res/Resources/" + assetPath + ".bytes";
    Finish(ReadConfig(assetPath, ReadFile(assetPath).value_or("")));
}

bool JsonConfigParser::ReadDownloadedCopy() {
    const std::string& version = AppConst::Get().ConfigServerVersion;
    // The server names the version, and it must not choose a file outside the folder.
    if (!IsContainedPath(version)) return false;
    const std::string file = PathUtil::RawDataPath() + "Data/Config/" + version + ".bytes";
    if (!FileExists(file)) return false;
    if (ReadConfig(file, ReadFile(file).value_or(""), true)) return true;
    // Left in place, it would pass for a finished download at every start.
    RemoveFile(file);
    return false;
}

bool JsonConfigParser::ReadBuiltInCopy() const {
    const Ref<TextAsset> file = ResMgr::Loader()->SyncLoadTextAsset(assetPath);
    if (!file) return false;
    try {
        // This copy is not checked against the registered tables, so a row that does not fit shows
        // up only in `ParseConfig`.
        Tables::Get().AllConfigDict = Decipher(file->Text());
        return true;
    } catch (const std::exception&) {
        // The build enciphers its own copy with the settings' keys, so one that does not open was made under
        // others, most often a settings file put back without a build.
        LogUnreadable(
            assetPath,
            "the built tables were made under other keys than aes_key and aes_iv of the settings file, "
            "or are damaged; ./run.sh --build remakes them");
        return false;
    }
}

bool JsonConfigParser::ReadConfig(const std::string& source, const std::string& text, bool isChecked) {
    try {
        Json::Members tables = Decipher(text);
        // Checked before the shared map is assigned, so a file that fails leaves the tables held
        // so far untouched.
        if (isChecked) ConfigMgr::Instance()->CheckTables(tables);
        Tables::Get().AllConfigDict = std::move(tables);
        return true;
    } catch (const std::exception& error) {
        LogUnreadable(source, error.what());
        return false;
    }
}

Json::Members JsonConfigParser::Decipher(const std::string& text) {
    // The layers come off from the outside in: Base64, then AES, then JSON. A failure in one of
    // them leaves as an exception, which the callers here catch or pass on.
    Json file = Json::Parse(AESEncryptUtil::Decrypt(DecodeBase64(text)));
    return std::move(file.AsObject());
}

// Unlike `ReadConfig`, this keeps nothing and lets the exception reach the caller.
void JsonConfigParser::CheckFile(const std::string& text) {
    ConfigMgr::Instance()->CheckTables(Decipher(text));
}

void JsonConfigParser::Finish(bool isRead) {
    if (!isRead) return SendFailure();
    // The callback is taken out of the field before it runs, so a repeated load does not run it
    // again. After a failure it stays, and a later load can still use it.
    std::exchange(onLoadedFunc, nullptr)(*this);
}

const Json* JsonConfigParser::FindTable() const {
    const auto& tables = Tables::Get().AllConfigDict;
    // Tables that were never read and a table missing from the file end the same way.
    if (const Json* table = tables ? tables->Find(configName) : nullptr) return table;
    LogUtil::LogErrorFormat("[JsonConfigParser]Error: ParseConfig Without This {0} Key", configName);
    SendFailure();
    return nullptr;
}

void JsonConfigParser::Fail(const std::string& source, const std::string& problem) {
    LogUnreadable(source, problem);
    SendFailure();
}

}  // namespace Astrolith
