/*
 * Applies what the host reports over ChannelDispatcher to the player's profile and task counters.
 * A sign-in or a phone number is written into the personal record of InfoModel, sent to the
 * server, and then announced on ctrlDispatcher; the server's answer is not awaited here. Rewarded
 * videos and completed shares leave the profile alone and go to TaskAchievementGlobal.
 */
#include "app/channel/channel_msg_common_ctrl.h"

#include "app/channel/channel.h"
#include "app/channel/channel_records.h"
#include "app/engagement/tasks/task_achievement_global.h"
#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_const.h"
#include "app/shell/messages.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/net/serialize_util.h"

namespace ProjectApp {

void ChannelMsg_CommonCtrl::OnInit() {
    infoModel = ModuleMgr::Instance()->GetModel<InfoModel>();
}

void ChannelMsg_CommonCtrl::AddListener() {
    const Ref<ChannelDispatcher> host = ChannelDispatcher::Instance();
    Listen(host, ChannelRawMsg::OnLoginBindToken, &ChannelMsg_CommonCtrl::LoginBindToken);
    Listen(host, ChannelRawMsg::OnAccountKitMobile, &ChannelMsg_CommonCtrl::BindMobile);
    Listen(host, ChannelRawMsg::OnVideoAdRewarded, &ChannelMsg_CommonCtrl::PlayVedio);
    Listen(host, ChannelRawMsg::ShareSuccess, &ChannelMsg_CommonCtrl::OnShareSuccess);
}

void ChannelMsg_CommonCtrl::LoginBindToken(const Arg& text) {
    // A missing payload is parsed as empty text, and a null result is treated like a failed
    // sign-in.
    const auto user = SerializeUtil::ToObject<FirebaseUserInfo>(text.As<std::string>().value_or(""));
    if (user && user->isSuccess) {
        Personal& personal = infoModel->EditPersonal();
        // As empty texts, since the server takes null for "unchanged".
        personal.nick = user->nick.Str();
        personal.icon = user->icon.Str();
        personal.sex = user->sex.Str();
        personal.email = user->email.Str();
        // An empty number is skipped, so one bound earlier through BindMobile survives a sign-in
        // that brings none.
        if (!user->mobile.empty()) personal.mobile = user->mobile;
        personal.firebase_token = Channel::Current()->getFirebaseToken();
        RequsetC2S_set_personal();
    }
    ctrlDispatcher->Dispatch(CtrlMsg::BindLoginTokenFinish);
}

void ChannelMsg_CommonCtrl::BindMobile(const Arg& text) {
    const std::string mobile = text.As<std::string>().value_or("");
    // Without a number nothing is sent and BindMobileFinish is not dispatched, unlike the sign-in,
    // which reports its end either way.
    if (mobile.empty()) return;
    infoModel->EditPersonal().mobile = mobile;
    RequsetC2S_set_personal();
    ctrlDispatcher->Dispatch(CtrlMsg::BindMobileFinish);
}

void ChannelMsg_CommonCtrl::PlayVedio() {
    TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Watch_N_videos, 1);
}

void ChannelMsg_CommonCtrl::OnShareSuccess() {
    TaskAchievementGlobal::Instance()->SaveTaskOffset(Preferences_Task::Have_N_share, 1);
}

// Passes on the entire personal record, so callers must finish their edits first.
void ChannelMsg_CommonCtrl::RequsetC2S_set_personal() const {
    C2S_set_personal request;
    request.data = Make<C2S_set_personal_data>();
    request.SetData(infoModel->EditPersonal());
    request.Send();
}

}  // namespace ProjectApp
