#pragma once

#include <array>

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/time/task_sequence.h"

namespace ProjectApp {

/// Which pop-ups may be offered when the game starts. A pop-up that is switched on and comes before the last
/// step sends `CtrlMsg::NextGameStartProcess` when it closes, or those after it never come. The last step,
/// the subscription or the referral code, sends nothing, since nothing follows it.
struct GameStartConst : ProcessWide<GameStartConst> {
    bool openCheckIn = false;
    bool openOffine = false;
    bool OpenSubscribe = false;
    bool OpenReferralCode = true;
};

/// Prepares the feature singletons, and offers the pop-ups of the game's start one after the other.
class CommonInitCtrl : public BaseCtrl {
    /// The chances of the subscription and of the referral code, for an even and for an odd count of starts.
    static constexpr std::array<float, 2> singularProbability = {0.7f, 0.3f};
    static constexpr std::array<float, 2> pluralProbability = {0.3f, 0.7f};

    void AddListener() override;

    void InitCommonTools();
    void SaveInviteTask(const Arg& args);
    void InitGameStartProcess();
    void NextGameStartProcess();
    void AddLastStep(int startCount);

    void CheckInStep(const Ref<TaskProcedure>& step);
    void OfflineStep(const Ref<TaskProcedure>& step);
    void SubscribeStep(const Ref<TaskProcedure>& step);
    void ReferralCodeStep(const Ref<TaskProcedure>& step);
    /// Sends the step's message when its pop-up is due, and moves on at once when it is not.
    void Offer(const Ref<TaskProcedure>& step, bool isDue, std::uint32_t openMsg);

    Ref<TaskSequence> taskSequence;
    Ref<TaskProcedure> procedure;
};

}  // namespace ProjectApp
