#pragma once

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"

namespace Astrolith {
class TimerInfo;
}

namespace ProjectApp {

namespace Protocol {
struct S2C_heartbeat;
}

class LoginModel;

/// From each login on, expects an answer to every heartbeat within one period and closes the connection when
/// none comes. The answers keep the server clock in step.
class HeartBeatCtrl : public BaseCtrl {
public:
    /// Applies from the next login on.
    void SetHeartBeatTime(int seconds) { heartBeatTime = seconds; }

protected:
    void OnInit() override;
    void OnDispose() override { StopHeartBeat(); }
    void AddListener() override;
    void AddServerListener() override;

private:
    void OnLoginSucceed();
    void OnHeartBeatDue();
    void OnS2C_heartbeat(const S2C_heartbeat& reply);
    void StopHeartBeat();
    static void UpdateServerCurrTime(int timestamp);

    Ref<LoginModel> userModel;
    /// Seconds.
    int heartBeatTime = 5;
    /// A reply or a login has arrived since the last heartbeat went out.
    bool hasServerHeartBeat = true;
    Ref<TimerInfo> heartBeatTimer;
};

}  // namespace ProjectApp
