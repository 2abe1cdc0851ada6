#pragma once

#include <array>

#include "app/prelude.h"
#include "framework/core/modules/base_ctrl.h"
#include "framework/core/time/task_sequence.h"

namespace ProjectApp {

/// Which pop-ups may be offered when the game starts.
struct GameStartConst : ProcessWide<GameStartConst> {
    bool openCheckIn = false;
    bool openOffine = false;
    bool OpenSubscribe = false;
    bool OpenReferralCode = true;
};

/// Prepares the feature singletons, and offers the pop-ups of the game's start one after the other. A step
/// that opened a pop-up ends when that pop-up, and every pop-up and fly-in that opened after it, have closed,
/// by whatever path: only then is `CtrlMsg::NextGameStartProcess` sent, from here alone, so that no pop-up
/// needs to send it and no second one can skip a step.
class CommonInitCtrl : public BaseCtrl {
public:
    /// Whether a step waits for the pop-up that it offered.
    static bool IsOffering();

private:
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
    /// Sends the step's message when its pop-up is due, and moves on at once when it is not, or when nothing
    /// opened.
    void Offer(const Ref<TaskProcedure>& step, bool isDue, std::uint32_t openMsg);
    void OnViewOpened(const Arg& view);
    void OnViewClosed(const Arg& view);
    void EndStepIfIdle();

    Ref<TaskSequence> taskSequence;
    Ref<TaskProcedure> procedure;
};

}  // namespace ProjectApp
