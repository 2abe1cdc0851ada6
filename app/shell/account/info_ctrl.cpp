/*
 * Asks the server for blocks of the account info and merges the answers into the one InfoModel
 * object, where an absent block leaves the kept one untouched. At start-up `isInitResp` is raised
 * with the request, and timers and relogins repeat that request until a good answer lowers it.
 * That answer is announced as `Info_Inited`, later ones as `Info_Updated`. Whatever a message
 * tells of is written to the model before the message goes out.
 */
#include "app/shell/account/info_ctrl.h"

#include "app/channel/channel.h"
#include "app/protocol/reward_messages.h"
#include "app/shell/account/info_model.h"
#include "app/shell/messages.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/timer_util.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {
namespace {

/// Seconds.
constexpr float kInitRetrySeconds = 2;
/// Seconds without an answer to the start-up request, after which it is asked again: the answer may be lost
/// on a connection that stays up.
constexpr float kInitAnswerSeconds = 5;

template <class T>
void TakeIfPresent(Ref<T>& kept, const Ref<T>& received) {
    if (received) kept = received;
}

}  // namespace

void RequestInfo(const char* block) {
    SendRequest<C2S_info>({MakeList<NullableString>({block})});
}

Ref<InfoCtrl> InfoCtrl::Instance() {
    return ModuleMgr::Instance()->GetCtrl<InfoCtrl>();
}

void InfoCtrl::OnInit() {
    model = ModuleMgr::Instance()->GetModel<InfoModel>();
}

void InfoCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, &InfoCtrl::OnRelogin);
}

void InfoCtrl::AddServerListener() {
    ListenWithPriority(wsNetDispatcher, S2C_info::kName, &InfoCtrl::OnS2C_info);
    ListenWithPriority(wsNetDispatcher, S2C_invited::kName, &InfoCtrl::OnS2C_invited);
}

void InfoCtrl::SendInfoInitResp() {
    isInitResp = true;
    SendRequest<C2S_info>(
        {MakeList<NullableString>({"invite", "invite_wakeup", "basic", "gifts", "redeem_cashes"})});
    // Each call also sets the next retry, so without an answer the request goes out about every 5
    // seconds.
    TimerUtil::GlobalSimpleTimer()->AddTimer(kInitAnswerSeconds, {this, &InfoCtrl::RetryInitResp});
}

void InfoCtrl::SendFirebaseTokenToServer() const {
    SendRequest<C2S_set_personal>({.firebase_token = Channel::Current()->getFirebaseToken()});
}

void InfoCtrl::RetryInitResp() {
    // A retry that fires after a good answer has come does nothing.
    if (isInitResp) SendInfoInitResp();
}

void InfoCtrl::OnRelogin() {
    // The start-up request or its answer went down with the old connection.
    if (isInitResp) SendInfoInitResp();
}

void InfoCtrl::OnS2C_info(const S2C_info& reply) {
    // The loading waits for this answer, and nobody else would ask again. One without the info is none.
    const bool isAnswer = !reply.HasError() && reply.data;
    // An error, or an answer without data, asks for the next try in 2 seconds.
    if (isInitResp && !isAnswer)
        TimerUtil::GlobalSimpleTimer()->AddTimer(kInitRetrySeconds, {this, &InfoCtrl::RetryInitResp});
    if (!isAnswer) return;
    const S2C_info_data& received = *reply.data;
    S2C_info_data& kept = *model->infoData;

    if (received.invite) {
        // The blocks below are not merged yet when this message goes out, so its listeners can
        // rely on the new `invite` but not on the rest of the reply.
        kept.invite = received.invite;
        ctrlDispatcher->Dispatch(CtrlMsg::Module_InviteCountChange, received.invite->count);
    }
    TakeIfPresent(kept.invite_wakeup, received.invite_wakeup);
    // Takes the whole reply, since the merge needs its raw JSON as well as the parsed block.
    if (received.basic) MergeBasic(reply);
    TakeIfPresent(kept.gifts, received.gifts);
    TakeIfPresent(kept.redeem_cashes, received.redeem_cashes);
    TakeIfPresent(kept.personal, received.personal);
    if (received.rank_commision) {
        kept.rank_commision = received.rank_commision;
        ctrlDispatcher->Dispatch(CtrlMsg::Module_RankCommissionChange, received.rank_commision);
    }
    TakeIfPresent(kept.daily_tasks_scratcher, received.daily_tasks_scratcher);

    // The flag is lowered and the timer removed before the message goes out, so a listener that
    // starts the request again is not undone here.
    if (std::exchange(isInitResp, false)) {
        TimerUtil::GlobalSimpleTimer()->RemoveTimer({this, &InfoCtrl::RetryInitResp});
        ctrlDispatcher->Dispatch(CtrlMsg::Info_Inited);
    } else {
        ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
    }
}

/// `credit` is PreferencesMgr's to follow, and `IAP_items` comes only with the login.
void InfoCtrl::MergeBasic(const S2C_info& reply) {
    if (!model->basic()) model->infoData->basic = Make<Basic>();
    const Ref<Basic> kept = model->basic();
    const Basic& received = *reply.data->basic;
    // A number left out reads as zero in `received`. If only `IDP` was sent, `received.USD` is 0,
    // but `Find("USD")` finds nothing and the kept amount stays.
    const Json sent = SentBasicOf(reply);

    // A nested object shows its absence as null, so this one and `golden_egg` need no look at the
    // JSON.
    TakeIfPresent(kept->daily_check_in, received.daily_check_in);
    if (sent.Find("USD")) kept->USD = received.USD;
    if (sent.Find("IDP")) kept->IDP = received.IDP;
    if (sent.Find("constellation_cards")) kept->constellation_cards = received.constellation_cards;
    // Announced only when the value differs, so a repeated one stays silent.
    if (sent.Find("gifts_switch") && kept->gifts_switch != received.gifts_switch) {
        kept->gifts_switch = received.gifts_switch;
        ctrlDispatcher->Dispatch(CtrlMsg::Module_GiftSwitchChange);
    }
    if (sent.Find("daily_scratcher")) kept->daily_scratcher = received.daily_scratcher;
    if (sent.Find("claim_scratcher")) kept->claim_scratcher = received.claim_scratcher;
    if (sent.Find("pay_scratcher")) kept->pay_scratcher = received.pay_scratcher;
    TakeIfPresent(kept->golden_egg, received.golden_egg);
}

void InfoCtrl::OnS2C_invited(const S2C_invited& reply) {
    if (reply.HasError() || !reply.data) return;
    model->EditPersonal().invited = reply.data->invited;
    ctrlDispatcher->Dispatch(CtrlMsg::Info_Updated);
}

}  // namespace ProjectApp
