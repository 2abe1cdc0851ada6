/*
 * Turns client messages into raffle requests and server replies into model data. Good replies
 * about the player's state and the winners replace the model's records, and a message then tells
 * the screens to look again. Purchases, free tickets and prize claims leave those records alone:
 * their success leads to a new request for the player's state, so the ticket count comes from the
 * server. The steps that follow the opening of the screen run beside this as a task sequence.
 */
#include "app/rewards/raffle/raffle_ctrl.h"

#include "app/channel/channel_mgr.h"
#include "app/rewards/flying_reward/balance_on_show.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"

namespace ProjectApp {

void RaffleCtrl::OnInit() {
    model = RaffleModel::Instance();
    c2sRaffleExtraInfo = Make<AwaitedReplies>(S2C_common_raffle_extra_info::kName,
                                              Action<>{this, &RaffleCtrl::ForgetExtraInfoRequest},
                                              AwaitedReplies::Answers::AllAlike);
    c2sRafflehistoryInfo =
        Make<AwaitedReplies>(S2C_common_raffle_history::kName, Action<>{}, AwaitedReplies::Answers::AllAlike);
    // Unlike the two above, purchases are not all alike: the reply must be matched to its own
    // request, which knows how many tickets to announce.
    purchases_ = Make<AwaitedReplies>(S2C_common_raffle_pool_buy_ticket::kName);
}

void RaffleCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &RaffleCtrl::FreshRaffleBasicInfo);
    Listen(ctrlDispatcher, CtrlMsg::FreshRaffleBasicInfo, &RaffleCtrl::FreshRaffleBasicInfo);
    Listen(ctrlDispatcher, CtrlMsg::NextRafflePopupsProcess, &RaffleCtrl::NextGameStartProcess);
    Listen(ctrlDispatcher, CtrlMsg::InitRafflePopupsProcess, &RaffleCtrl::InitRafflePopupsProcess);
    Listen(ctrlDispatcher, CtrlMsg::BuyTicketMsg, &RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket);
    Listen(ctrlDispatcher, CtrlMsg::GetFreeOrADTicketMsg,
           &RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket);
    Listen(ctrlDispatcher, CtrlMsg::GetRaffleRewardMsg, &RaffleCtrl::RequsetC2S_get_common_raffle_reward);
}

void RaffleCtrl::AddServerListener() {
    ListenServer(&RaffleCtrl::OnS2C_common_raffle_history);
    ListenServer(&RaffleCtrl::OnS2C_common_raffle_extra_info);
    ListenServer(&RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket);
    ListenServer(&RaffleCtrl::OnS2C_get_common_raffle_reward);
    ListenServer(&RaffleCtrl::OnS2C_common_raffle_pool_free_ticket);
}

// The rules come first, and the sequence waits there until `NextRafflePopupsProcess` completes the
// step. Only then are the data requested and the finish announced.
void RaffleCtrl::InitRafflePopupsProcess() {
    taskSequence = Make<TaskSequence>();
    taskSequence->Add({this, &RaffleCtrl::ShowRaffleRulesView});
    taskSequence->Add({this, &RaffleCtrl::RaffleProcessFinish});
    taskSequence->Run();
}

void RaffleCtrl::ShowRaffleRulesView(const Ref<TaskProcedure>& step) {
    // Stored before the dispatch, because a listener may ask for the next step at once, and
    // `NextGameStartProcess` completes whatever is stored here.
    procedure = step;
    ctrlDispatcher->Dispatch(CtrlMsg::OpenRaffleRules);
}

void RaffleCtrl::RaffleProcessFinish(const Ref<TaskProcedure>& step) {
    procedure = step;
    FreshRaffleBasicInfo();
    ctrlDispatcher->Dispatch(CtrlMsg::RafflePopupsProcessFinish);
}

void RaffleCtrl::NextGameStartProcess() {
    // Empty until the first sequence has started, when there is nothing to complete.
    if (procedure) procedure->InvokeComplete();
}

void RaffleCtrl::FreshRaffleBasicInfo() {
    if (!c2sRaffleExtraInfo->IsWaiting()) RequestC2S_common_raffle_extra_info();
    if (!c2sRafflehistoryInfo->IsWaiting()) RequestC2S_common_raffle_history();
}

void RaffleCtrl::RequestC2S_common_raffle_extra_info() {
    // This request carries no record.
    c2sRaffleExtraInfo->Await(C2S_common_raffle_extra_info().Send());
}

void RaffleCtrl::RequestC2S_common_raffle_history() {
    c2sRafflehistoryInfo->Await(SendRequest<C2S_common_raffle_history>());
}

void RaffleCtrl::RequestC2S_common_raffle_pool_buy_ticket(const Arg& packIndex) {
    // An argument that is no int becomes -1, for which `PackOfRow` gives nothing, so the request
    // ends at the check below.
    const int index = packIndex.As<int>().value_or(-1);
    const Ref<RaffleTicket> pack = RaffleModel::PackOfRow(index);
    if (!pack) return;

    // Sent before the balance is checked, so clicks by players with too few diamonds count too.
    ChannelMgr::Instance()->SendStatisticEventWithParam("raffle_buy_ticket_btn_click", ToText(pack->tickets));
    // Compares with the discounted price: a pack of 100 at a rate of 0.1 costs 90, so 95 diamonds
    // are enough.
    if (CommonGlobal::Instance()->Diamonds() < model->PriceOfPack(index)) {
        CommonGlobal::Instance()->ShowTips("NOT ENOUGH DIAMONDS");
    } else {
        // The server gets the row as `price_type`, while the ticket count stays here with the
        // request, for `Asker` to return when the reply comes.
        purchases_->Await(SendRequest<C2S_common_raffle_pool_buy_ticket>({.price_type = index}),
                          pack->tickets);
    }
}

void RaffleCtrl::RequestC2S_common_raffle_pool_free_ticket(const Arg& isVideo) {
    // Marks the model only if the claim really went out. An extra info reply still under way may
    // have been written before the claim.
    if (SendRequest<C2S_common_raffle_pool_free_ticket>({.ad = isVideo.As<bool>().value_or(false)}))
        model->isOvertakenByClaim = c2sRaffleExtraInfo->IsWaiting();
}

void RaffleCtrl::RequsetC2S_get_common_raffle_reward() {
    if (SendRequest<C2S_get_common_raffle_reward>())
        model->isOvertakenByClaim = c2sRaffleExtraInfo->IsWaiting();
}

void RaffleCtrl::OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& reply) {
    if (!reply.HasError() && reply.data) {
        model->extraInfo = reply.data;
        ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleExtraInfo);
    }
    // Cleared after the dispatch, so that listeners can still see that this reply was overtaken,
    // and on a failed reply too, since that request is over either way.
    model->isOvertakenByClaim = false;
}

void RaffleCtrl::OnS2C_common_raffle_history(const S2C_common_raffle_history& reply) {
    // A failed reply leaves the last good list in place.
    if (reply.HasError() || !reply.data) return;
    model->historyList = reply.data;
    ctrlDispatcher->Dispatch(CtrlMsg::FreshRaffleHistoryInfo);
}

void RaffleCtrl::OnS2C_common_raffle_pool_buy_ticket(const S2C_common_raffle_pool_buy_ticket& reply) {
    const std::optional<int> tickets = purchases_->Asker();
    // Without a matching purchase there is no count to announce, so the reply is passed over.
    if (tickets && !reply.HasError()) OnTicketsGained(*tickets);
}

void RaffleCtrl::OnS2C_common_raffle_pool_free_ticket(const S2C_common_raffle_pool_free_ticket& reply) {
    if (!reply.HasError()) OnTicketsGained(RaffleModel::freeTicket);
}

void RaffleCtrl::OnS2C_get_common_raffle_reward(const S2C_get_common_raffle_reward& reply) {
    if (reply.HasError()) return;
    if (model->extraInfo && model->extraInfo->credit > 0) {
        // Starts from the figure on show, so that the count goes on from what the player sees.
        // With 100.7 on show and a credit of 50, it runs from 100 to 150. A prize without credit
        // has no flight.
        const double before = BalanceOnShow::Instance()->Diamonds();
        CommonGlobal::Instance()->ShowRewardAni(RewardType::diamond, TruncateToInt(before),
                                                TruncateToInt(before + model->extraInfo->credit), {});
    }
    // Asks even if an earlier request is still waiting, as that answer may predate the claim.
    RequestC2S_common_raffle_extra_info();
}

void RaffleCtrl::OnTicketsGained(int tickets) {
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::TicketBannerUI_Open, tickets);
    RequestC2S_common_raffle_extra_info();
}

}  // namespace ProjectApp
