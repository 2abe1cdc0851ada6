#include "app/shell/login/heart_beat_ctrl.h"

#include "app/protocol/session_messages.h"
#include "app/shell/login/login_model.h"
#include "app/shell/messages.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/core/time/timer_util.h"
#include "framework/net/ws_net_mgr.h"

namespace ProjectApp {

void HeartBeatCtrl::OnInit() {
    userModel = ModuleMgr::Instance()->GetModel<LoginModel>();
}

void HeartBeatCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Login_Succeed, &HeartBeatCtrl::OnLoginSucceed);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, &HeartBeatCtrl::OnLoginSucceed);
}

void HeartBeatCtrl::AddServerListener() {
    ListenServer(&HeartBeatCtrl::OnS2C_heartbeat);
}

void HeartBeatCtrl::OnLoginSucceed() {
    hasServerHeartBeat = true;
    UpdateServerCurrTime(userModel->loginData->now);
    StopHeartBeat();
    heartBeatTimer = TimerUtil::GlobalTimer()->AddLoopTimer(static_cast<float>(heartBeatTime),
                                                            {this, &HeartBeatCtrl::OnHeartBeatDue});
}

void HeartBeatCtrl::OnHeartBeatDue() {
    if (std::exchange(hasServerHeartBeat, false)) {
        C2S_heartbeat().Send();
        return;
    }
    WSNetMgr::Instance()->Close();
    StopHeartBeat();
}

void HeartBeatCtrl::OnS2C_heartbeat(const S2C_heartbeat& reply) {
    if (reply.HasError()) return;
    hasServerHeartBeat = true;
    if (reply.data) UpdateServerCurrTime(reply.data->time);
}

void HeartBeatCtrl::StopHeartBeat() {
    if (heartBeatTimer) std::exchange(heartBeatTimer, nullptr)->Dispose();
}

void HeartBeatCtrl::UpdateServerCurrTime(int timestamp) {
    DateTimeMgr::Instance()->SetServerCurrTimestamp(timestamp);
}

}  // namespace ProjectApp
