#pragma once

#include "app/rewards/raffle/raffle_model.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/time/task_sequence.h"
#include "framework/net/awaited_replies.h"

namespace ProjectApp {

/// Talks to the server for the raffle, and runs the steps that follow each opening of its screen. A request
/// that the server refuses ends without a message.
class RaffleCtrl : public BaseCtrl {
private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void InitRafflePopupsProcess();
    void ShowRaffleRulesView(const Ref<TaskProcedure>& step);
    void RaffleProcessFinish(const Ref<TaskProcedure>& step);
    void NextGameStartProcess();

    /// Asks for the player's state and for the winners, each unless it is already on its way.
    void FreshRaffleBasicInfo();
    void RequestC2S_common_raffle_extra_info();
    void RequestC2S_common_raffle_history();
    void RequestC2S_common_raffle_pool_buy_ticket(const Arg& packIndex);
    void RequestC2S_common_raffle_pool_free_ticket(const Arg& isVideo);
    void RequsetC2S_get_common_raffle_reward();

    void OnS2C_common_raffle_extra_info(const S2C_common_raffle_extra_info& reply);
    void OnS2C_common_raffle_history(const S2C_common_raffle_history& reply);
    void OnS2C_common_raffle_pool_buy_ticket(const S2C_common_raffle_pool_buy_ticket& reply);
    void OnS2C_common_raffle_pool_free_ticket(const S2C_common_raffle_pool_free_ticket& reply);
    void OnS2C_get_common_raffle_reward(const S2C_get_common_raffle_reward& reply);

    void OnTicketsGained(int tickets);

    void ForgetExtraInfoRequest() { model->isOvertakenByClaim = false; }

    Ref<RaffleModel> model;
    Ref<AwaitedReplies> c2sRaffleExtraInfo;
    Ref<AwaitedReplies> c2sRafflehistoryInfo;
    /// Each asks for the tickets of its pack.
    Ref<AwaitedReplies> purchases_;
    Ref<TaskSequence> taskSequence;
    /// The step that waits to be completed.
    Ref<TaskProcedure> procedure;
};

}  // namespace ProjectApp
