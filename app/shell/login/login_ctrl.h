#pragma once

#include <string>

#include "app/prelude.h"
#include "app/shell/login/config_cache.h"
#include "framework/core/modules/base_ctrl.h"
#include "platform/base/nullable_string.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_reg_login;
}

class InfoModel;
class LoginModel;
class TableDownload;

/// Logs in over the game server's connection, and again whenever that is lost. The first success is announced
/// with `Login_Succeed`, every later one with `Login_ReloginSucceed`.
class LoginCtrl : public BaseCtrl {
public:
    /// Empty before registration and after disposal.
    static Ref<LoginCtrl> Instance();

    /// Opens a new connection and logs in over it; false when no attempt was started.
    bool ConnectLogin();
    /// Forgets the reconnection under way and its grown delay.
    void ResumeAutoReConnect();

    /// The id of the device's first account; null when none is stored or it cannot be deciphered.
    static NullableString GetLocalUid();
    /// Never replaces a readable id, and never stores an empty one.
    static void SetLocalUid(const std::string& uid);

protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;
    void AddServerListener() override;

private:
    void SendLoginReq();
    void InitLoginReq(C2S_reg_login_data& request) const;
    void OnLoginResp(const S2C_reg_login& reply);
    void WaitAndLoginAgain(double mustDelay);
    /// True when the login now depends on the update screen.
    bool CheckApkUpdate(const Ref<S2C_reg_login_data>& data);
    void LoginProcess(const Ref<S2C_reg_login_data>& data);
    void LoginSucceed();
    /// Whether that request is the latest, and its connection still open.
    bool IsLoginAlive(int requestNumber) const;

    void OnWSNetReConnectLogin();
    void OnNetworkStatusChangedTrue() { OnWSNetReConnectLogin(); }
    void OnAppPauseFalse();
    void AutoReConnectLogin();
    void TryReConnect();

    Ref<LoginModel> loginModel;
    Ref<InfoModel> infoModel;
    ConfigCache configCache_;
    Ref<TableDownload> tableDownload_;

    bool isAutoReConnecting = false;
    int autoReConnectTimes = 0;
    /// Seconds.
    int autoReConnectDelayTime = 1;

    bool isReLogin = false;
    /// The server has imposed a wait, whose end connects by itself.
    bool isDelayLogin = false;
    /// Successful logins of this run.
    int loginTimes = 0;
    int requestsSent_ = 0;
    /// Each request takes its first reply, a refusal too, and no other.
    int answeredRequests_ = 0;
};

}  // namespace ProjectApp
