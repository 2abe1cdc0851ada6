#include "app/shell/login/login_ctrl.h"

#include <algorithm>
#include <cmath>

#include "app/channel/channel.h"
#include "app/channel/channel_mgr.h"
#include "app/protocol/session_messages.h"
#include "app/shell/account/info_model.h"
#include "app/shell/app_helper.h"
#include "app/shell/login/login_model.h"
#include "app/shell/login/stored_uid.h"
#include "app/shell/login/table_download.h"
#include "app/shell/messages.h"
#include "app/shell/project_application.h"
#include "framework/core/app/app.h"
#include "framework/core/app/app_const.h"
#include "framework/core/diagnostics/crash_report_sdk.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/log/secret_mask.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/timer_util.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/ui/screen_const.h"
#include "platform/base/text.h"

namespace ProjectApp {

namespace {

constexpr const char* kMustDelay = "RELOGIN MUST DELAY";
constexpr const char* kMustUpdate = "MUST UPDATE";
/// Seconds.
constexpr int kLongestReConnectDelay = 60;

Info DescribeDevice(BaseChannel& host, const std::string& packageName) {
    Info info;
    info.lang = host.lang();
    info.ver = host.ver();
    info.dev_fac = host.dev_fac();
    info.channel = host.channel();
    info.ver_code = host.ver_code();
    info.sdk_int = host.sdk_int();
    info.pg = packageName;
    info.resolution = ScreenConst::GetCurrResolutionInfo();
    info.dev_model = host.dev_model();
    info.network = host.network();
    info.root = host.isRoot() ? 1 : 0;
    info.tz = DateTimeMgr::Instance()->GetCurrTimeZone();
    info.imsi = host.imsi();
    info.os_ver = host.os_ver();
    return info;
}

void StartCrashReports(const std::string& uid) {
    const Ref<BaseChannel> host = Channel::Current();
    const std::string channelPrefix = host->debug() ? "debug_" : "";
    AstrolithPlugin::CrashReportSDK::SetInfo(channelPrefix + host->lang(), host->ver(), uid);
    AstrolithPlugin::CrashReportSDK::Init(AppProjectInfo::Get().CrashReportAppIDForAndroid, "");
}

void ConfigureHost(const S2C_reg_login_data& data) {
    const Ref<BaseChannel> host = Channel::Current();
    host->sendUID(data.uid);
    host->onProfileSignIn(data.invite_code);
    const Conf& conf = *data.conf;
    if (!conf.ads.IsNull()) host->setAdConfig(conf.ads.Dump());
    if (conf.client && !conf.client->ad_limit.IsNull()) host->setAdLimitConfig(conf.client->ad_limit.Dump());
}

}  // namespace

Ref<LoginCtrl> LoginCtrl::Instance() {
    return ProcessState<Weak<LoginCtrl>>().Lock();
}

void LoginCtrl::OnInit() {
    ProcessState<Weak<LoginCtrl>>() = this;
    loginModel = ModuleMgr::Instance()->GetModel<LoginModel>();
    infoModel = ModuleMgr::Instance()->GetModel<InfoModel>();
    tableDownload_ = Make<TableDownload>();
}

void LoginCtrl::OnDispose() {
    ProcessState<Weak<LoginCtrl>>() = nullptr;
    tableDownload_ = nullptr;
}

void LoginCtrl::AddListener() {
    ListenWithPriority(ChannelDispatcher::Instance(), ChannelRawMsg::NetworkStatusChanged_True,
                       &LoginCtrl::OnNetworkStatusChangedTrue);
    for (const AppMsg lost : {AppMsg::WebSocketServer_ConnectFailed, AppMsg::WebSocketServer_Disconnect,
                              AppMsg::WebSocketServer_Exception})
        ListenWithPriority(AppDispatcher::Instance(), lost, &LoginCtrl::OnWSNetReConnectLogin);
    ListenWithPriority(MainThreadDispatcher::Instance(), MainThreadMsg::App_Pause_False,
                       &LoginCtrl::OnAppPauseFalse);
}

void LoginCtrl::AddServerListener() {
    ListenWithPriority(wsNetDispatcher, S2C_reg_login::kName, &LoginCtrl::OnLoginResp);
}

NullableString LoginCtrl::GetLocalUid() {
    const std::string uid = StoredUid::Read();
    LogUtil::LogFormat("[LoginCtrl]GetLocalUid:{0}", uid.empty() ? "" : MaskedValue);
    return uid.empty() ? NullableString() : NullableString(uid);
}

void LoginCtrl::SetLocalUid(const std::string& uid) {
    if (StoredUid::Write(uid)) LogUtil::LogFormat("[LoginCtrl]SetLocalUid:{0}", MaskedValue);
}

bool LoginCtrl::ConnectLogin() {
    LogUtil::Log("[LoginCtrl]ConnectLogin");
    if (WSNetMgr::Instance()->Connect(Action<>(this, &LoginCtrl::SendLoginReq))) return true;
    if (!NetConst::Get().IsNetAvailable && !WSNetMgr::Instance()->IsConnected)
        AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_ConnectNoNetwork);
    return false;
}

void LoginCtrl::SendLoginReq() {
    ResumeAutoReConnect();
    ConfigCache::PrepareFolder();
    WSNetMgr::Instance()->state = WSNetState::Logining;
    isReLogin = loginTimes > 0;
    ++requestsSent_;

    C2S_reg_login request;
    request.data = Make<C2S_reg_login_data>();
    InitLoginReq(*request.data);
    configCache_.CheckLocalOperationConfig(*request.data);
    WSNetMgr::Instance()->ImmediateSend(request);
}

void LoginCtrl::InitLoginReq(C2S_reg_login_data& request) const {
    const Ref<BaseChannel> host = Channel::Current();
    request.relogin = isReLogin;
    request.server_tag = AppHelper::GetServerTag();
    request.ver_code = host->ver_code();
    request.pg = host->pg();
    request.d = host->debug();
    request.game_settings = true;
    request.info = Make<Info>(DescribeDevice(*host, request.pg));

    request.network_config = MakeList<NullableString>();
    if (host->isProxy()) request.network_config->push_back("Proxy");
    if (host->isVPN()) request.network_config->push_back("VPN");

    request.crypt_info = Make<CryptInfo>();
    request.crypt_info->uid = GetLocalUid();
    request.crypt_info->umid = host->umid();
    request.crypt_info->aid = host->aid();
    request.crypt_info->hash = host->hash();
    // The cache is read after this, so the server hears of a damaged one at the next login.
    request.crypt_info->crack_conf = configCache_.IsCrackOperationConfig();
}

void LoginCtrl::OnLoginResp(const S2C_reg_login& reply) {
    const std::string& error = reply.err;
    if (answeredRequests_ == requestsSent_) {
        // Taking it would log in twice, or give up a working session for a wait or an update.
        return LogUtil::LogError("[LoginCtrl]Login Reply Without Request");
    }
    // Whatever it says, it is this login's one reply: a success pushed after a refusal answers nothing.
    answeredRequests_ = requestsSent_;
    if (!reply.data) return LogUtil::LogError("[LoginCtrl]Login Failed Without Data: " + error);
    if (!error.empty() && error != kMustDelay && error != kMustUpdate)
        return LogUtil::LogError("[LoginCtrl]Login Failed: " + error);

    if (error == kMustDelay) {
        WaitAndLoginAgain(reply.data->must_delay);
    } else if (error == kMustUpdate) {
        CheckApkUpdate(reply.data);
    } else if (!CheckApkUpdate(reply.data) && IsLoginAlive(requestsSent_)) {
        LoginProcess(reply.data);
    }
}

void LoginCtrl::WaitAndLoginAgain(double mustDelay) {
    LogUtil::LogFormat("[LoginCtrl]Login Must Delay: {0}", mustDelay);
    isDelayLogin = true;
    WSNetMgr::Instance()->state = WSNetState::LoginFailed_MustDelay;
    const int seconds = TruncateToInt(std::ceil(static_cast<float>(mustDelay)));
    ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginWaitDelay, seconds);

    const auto endWait = [this] {
        isDelayLogin = false;
        ConnectLogin();
        ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginWaitDelayEnd);
    };
    TimerUtil::GamePlaySimpleTimer()->AddTimer(static_cast<float>(seconds), {this, endWait});
}

bool LoginCtrl::CheckApkUpdate(const Ref<S2C_reg_login_data>& data) {
    if (!data->update) return false;
    if (data->update->must) {
        WSNetMgr::Instance()->state = WSNetState::MustUpdate;
        AppHelper::ShowMustUpdateUI(data->update);
        return true;
    }
    if (isReLogin) return false;

    WSNetMgr::Instance()->state = WSNetState::NeedUpdate;
    const auto onDeclined = [this, data, requestNumber = requestsSent_] {
        if (IsLoginAlive(requestNumber)) LoginProcess(data);
    };
    AppHelper::ShowNeedUpdateUI(data->update, {this, onDeclined});
    return true;
}

void LoginCtrl::LoginProcess(const Ref<S2C_reg_login_data>& data) {
    if (!data->conf && !configCache_.HasOperationConfig()) {
        LogUtil::LogError("[LoginCtrl]Login Failed Without OperationConfig");
        return;
    }
    loginModel->loginData = data;
    loginModel->isNewUser = data->login_days == 1 && data->login_cnt == 1;
    infoModel->infoData->basic = data->basic;
    infoModel->infoData->personal = data->personal;
    App::Get().UserInfo = Make<UserInfo>(UserInfo{.userId = data->uid});
    SetLocalUid(data->uid);

    StartCrashReports(data->uid);
    configCache_.SetOperationConfig(*data);
    ConfigureHost(*data);
    ChannelMgr::Instance()->SendAdwords();
    tableDownload_->SetConfig({
        .configCurrUrl = data->game_settings_url,
        .isAlive = {this, [this, requestNumber = requestsSent_] { return IsLoginAlive(requestNumber); }},
        .complete = {this, &LoginCtrl::LoginSucceed},
    });
}

void LoginCtrl::LoginSucceed() {
    LogUtil::Log("[LoginCtrl]LoginSucceed");
    WSNetMgr::Instance()->state = WSNetState::LoginSuccess;
    AppGlobal::Get().IsLoginSucceed = true;
    ++loginTimes;
    if (isReLogin) {
        ctrlDispatcher->Dispatch(CtrlMsg::Login_ReloginSucceed, loginTimes);
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::Login_Succeed);
    }
}

bool LoginCtrl::IsLoginAlive(int requestNumber) const {
    return requestNumber == requestsSent_ && WSNetMgr::Instance()->IsConnected;
}

void LoginCtrl::ResumeAutoReConnect() {
    isAutoReConnecting = false;
    autoReConnectTimes = 0;
    autoReConnectDelayTime = 1;
}

void LoginCtrl::OnWSNetReConnectLogin() {
    ResumeAutoReConnect();
    AutoReConnectLogin();
}

void LoginCtrl::OnAppPauseFalse() {
    if (!WSNetMgr::Instance()->IsConnected && NetConst::Get().IsNetAvailable) OnWSNetReConnectLogin();
}

void LoginCtrl::AutoReConnectLogin() {
    const bool isPaused = ProjectApplication::Instance()->IsAppPause;
    const bool isConnected = WSNetMgr::Instance()->IsConnected;
    const bool hasNetwork = NetConst::Get().IsNetAvailable;
    LogUtil::LogFormat(
        "[LoginCtrl]AutoReConnectLogin IsAppPause:{0} IsConnected:{1} IsNetAvailable:{2} isDelayLogin:{3} "
        "isAutoReConnecting:{4}",
        isPaused, isConnected, hasNetwork, isDelayLogin, isAutoReConnecting);
    if (isConnected) return;
    AppGlobal::Get().IsLoginSucceed = false;
    if (isPaused || !hasNetwork || isDelayLogin || isAutoReConnecting) return;

    isAutoReConnecting = true;
    if (++autoReConnectTimes >= 2)
        autoReConnectDelayTime = std::min(autoReConnectDelayTime * 2, kLongestReConnectDelay);
    TimerUtil::GlobalSimpleTimer()->AddTimer(static_cast<float>(autoReConnectDelayTime),
                                             {this, &LoginCtrl::TryReConnect});
}

void LoginCtrl::TryReConnect() {
    // An attempt that starts ends in a login or in the connection's own report, and both reset the cycle.
    if (WSNetMgr::Instance()->IsConnected || isDelayLogin || ConnectLogin()) return;
    if (!NetConst::Get().IsNetAvailable) return;
    isAutoReConnecting = false;
    AutoReConnectLogin();
}

}  // namespace ProjectApp
