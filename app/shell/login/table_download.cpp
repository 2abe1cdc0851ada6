/*
 * Brings the configuration tables up to date as a login ends. SetConfig compares the version in
 * the server's URL with the built-in one and with the file stored last, and completes the login at
 * once if either matches. Otherwise SendDownConfig requests the file, and OnDownUpdateConfig
 * stores it, tries again or falls back. The preference under kLocalUrlKey links runs: it names the
 * one URL whose file counts as current.
 */
#include "app/shell/login/table_download.h"

#include "app/channel/channel_mgr.h"
#include "app/shell/path_const.h"
#include "framework/content/config/json_config_parser.h"
#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/timer_util.h"
#include "framework/net/http_mgr.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/base/text.h"

namespace ProjectApp {

namespace {

// Holds the URL of the last table file that was checked and written in full.
constexpr const char* kLocalUrlKey = "LoginCtrl_configLocalUrl";
constexpr const char* kSuccessEvent = "game_settings_url_success";
constexpr const char* kFailEvent = "game_settings_url_fail";

// Seconds.
constexpr int kTimeout = 5;
constexpr float kSilentTryDelay = 10;
// Twice kTimeout, since no login waits for this reply.
constexpr int kSilentTryTimeout = 10;

/// The version becomes a file name, so one that is unfit for that comes out empty.
std::string VersionOf(const std::string& url) {
    // A URL ending in "/20190801.json" gives "20190801".
    const std::string version = ReplaceAll(Split(url, '/').back(), ".json", "");
    // "OperationConfig" is refused because its file would overwrite PathConst::OperationConfigPath
    // in the same directory. The explicit length 2 keeps the zero byte in the searched set, where
    // a plain literal would end before it.
    const bool isUnfit =
        version == "OperationConfig" || version.find_first_of(std::string_view("\\\0", 2)) != version.npos;
    return isUnfit ? "" : version;
}

std::string TableFileOf(const std::string& url) {
    return PathConst::ConfigDir() + VersionOf(url) + ".bytes";
}

/// False, with an error logged, when the body lacks a table, holds a row that does not fit, or cannot be
/// stored. Once stored, it would be taken for current at every start.
bool WriteServerConfigToLocal(const std::string& url, const HttpResponse& response) {
    try {
        const std::string body = response.Text();
        // Checked before anything is written, so a bad body leaves the earlier file and URL as
        // they were.
        JsonConfigParser::CheckFile(body);
        WriteFileAtomically(TableFileOf(url), body);
        // Written last: if the file fails to be stored, the URL does not claim that it is there.
        PrefsUtil::WriteString(kLocalUrlKey, url);
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[LoginCtrl]Cannot Use {0}: {1}", url, error.what());
        return false;
    }
}

}  // namespace

void TableDownload::SetConfig(const Login& login) {
    const std::string& url = login.configCurrUrl;
    const std::string configLocalUrl = PrefsUtil::ReadString(kLocalUrlKey);
    const std::string version = VersionOf(url);
    // Set before the branch, so that complete finds it on either path.
    AppConst::Get().ConfigServerVersion = version;

    const bool usesBuiltIn = version.empty() || version == AppConst::Get().ConfigInternalVersion;
    // An unfit URL has an empty version and ends here, so no file without a name is looked for or
    // downloaded. The file is checked as well as the URL, as it may have been deleted since.
    if (usesBuiltIn || (configLocalUrl == url && FileExists(TableFileOf(url)))) return login.complete();
    SendDownConfig(login);
}

void TableDownload::SendDownConfig(const Login& login) {
    // Set before the dispatch, so that listeners already see the new state.
    WSNetMgr::Instance()->state = WSNetState::RequestConfiging;
    AppDispatcher::Instance()->Dispatch(AppMsg::Http_RequestConfiging);
    ++sendConfigUrlTimes;
    // The login is captured by value, because the caller's object may be gone when the reply
    // comes.
    const auto onDone = [this, login](bool isError, const HttpResponse& response) {
        OnDownUpdateConfig(login, isError, response);
    };
    HttpMgr::Instance()->Send(login.configCurrUrl, {this, onDone}, kTimeout);

    const Ref<ChannelMgr> statistics = ChannelMgr::Instance();
    statistics->SendStatisticEventWithParam("game_settings_url_request", ToText(sendConfigUrlTimes));
    statistics->StartStatisticTimeEvent(kSuccessEvent);
    statistics->StartStatisticTimeEvent(kFailEvent);
    LogUtil::Log("[LoginCtrl]SendDownConfig: " + login.configCurrUrl);
}

void TableDownload::OnDownUpdateConfig(const Login& login, bool isError, const HttpResponse& response) {
    // Stored even if the login has ended meanwhile, so that the next one finds the table current.
    const bool isStored = !isError && WriteServerConfigToLocal(login.configCurrUrl, response);
    ChannelMgr::Instance()->EndStatisticTimeEvent(isStored ? kSuccessEvent : kFailEvent);
    // Both timers were started with the request; the one for the other outcome is dropped, so that
    // a retry starts afresh.
    ChannelMgr::Instance()->DeleteStatisticTimeEvent(isStored ? kFailEvent : kSuccessEvent);
    if (isStored) LogUtil::Log("[LoginCtrl]Update Config Succeed");
    // The next login looks after its own tables.
    if (!login.isAlive()) return;

    if (isStored) return login.complete();
    // In a fresh run the first failure compares 1 < 2 and sends again, the second 2 < 2 and gives
    // up. As the count is not reset, a later login may get a single try.
    if (sendConfigUrlTimes < maxSendConfigUrlTimes) return SendDownConfig(login);
    // Without a network the login is not completed here, and no silent try is scheduled.
    if (!NetConst::Get().IsNetAvailable) return;
    login.complete();
    TimerUtil::GlobalSimpleTimer()->AddTimer(
        kSilentTryDelay, {this, [this, url = login.configCurrUrl] { SendDownSaveConfig(url); }});
    LogUtil::Log("[LoginCtrl]Update Config Failed");
}

// Touches neither the state, the counter nor the statistics, and is not repeated on failure. A
// table stored here is found by the next SetConfig with the same URL.
void TableDownload::SendDownSaveConfig(const std::string& url) {
    const auto OnDownSaveConfig = [url](bool isError, const HttpResponse& response) {
        if (!isError && WriteServerConfigToLocal(url, response))
            LogUtil::Log("[LoginCtrl]Save Update Config Succeed");
    };
    HttpMgr::Instance()->Send(url, {this, OnDownSaveConfig}, kSilentTryTimeout);
}

}  // namespace ProjectApp
