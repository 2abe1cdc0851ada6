/*
 * Runs the offers at the start of a game one at a time: check-in, offline reward, then
 * subscription or referral code. `Offer` sends a step's opening message and leaves the step
 * waiting, while the open and close events keep a shared list of its pop-ups. Once that list has
 * stayed empty for a moment, `NextGameStartProcess` completes the held step and the sequence moves
 * on. The helpers that the steps question are set up on `Preferences_Inited`, which therefore has
 * to come before `Game_Start`.
 */
#include "app/shell/common/common_init_ctrl.h"

#include <optional>
#include <vector>

#include "app/channel/channel.h"
#include "app/engagement/check_in/check_in_global.h"
#include "app/engagement/invite/invited_wake_up_global.h"
#include "app/engagement/tasks/task_achievement_global.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/time/timer_util.h"
#include "framework/ui/base_ui.h"
#include "platform/engine/random.h"

namespace ProjectApp {
namespace {

/// How long a step waits, once its pop-ups have closed, for one that follows them.
constexpr float kFollowerSeconds = 0.1f;

// Has three states: no value means that no step waits, an empty list that a step waits with
// nothing open, and a filled list that its pop-ups are still showing.
struct Offering : ProcessWide<Offering> {
    /// Of the step that waits: the pop-ups and fly-ins that opened since it sent its message, still open.
    std::optional<std::vector<Ref<BaseUI>>> views;
};

std::optional<std::vector<Ref<BaseUI>>>& StepViews() {
    return Offering::Get().views;
}

}  // namespace

bool CommonInitCtrl::IsOffering() {
    return StepViews().has_value();
}

void CommonInitCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, &CommonInitCtrl::InitCommonTools);
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &CommonInitCtrl::InitGameStartProcess);
    Listen(ctrlDispatcher, CtrlMsg::NextGameStartProcess, &CommonInitCtrl::NextGameStartProcess);
    Listen(ctrlDispatcher, CtrlMsg::Module_InviteCountChange, &CommonInitCtrl::SaveInviteTask);
    Listen(AppDispatcher::Instance(), AppMsg::UIEvent_UIOpen, &CommonInitCtrl::OnViewOpened);
    Listen(AppDispatcher::Instance(), AppMsg::UIEvent_UIClose, &CommonInitCtrl::OnViewClosed);
}

void CommonInitCtrl::InitCommonTools() {
    CommonGlobal::Instance()->Init();
    CheckInGlobal::Instance()->Init();
    InvitedWakeUpGlobal::Instance()->Init();
    TaskAchievementGlobal::Instance()->Init();
}

void CommonInitCtrl::SaveInviteTask(const Arg& args) {
    TaskAchievementGlobal::Instance()->RecordMaxValue(Preferences_Task::Invite_N_Friends,
                                                      args.As<int>().value_or(0));
}

void CommonInitCtrl::InitGameStartProcess() {
    const Ref<PreferencesMgr> preferences = PreferencesMgr::Instance();
    // Adds in double, so the sum itself cannot overflow an int. The count is raised first because
    // its parity steers the last step.
    preferences->SetGameStartCount(TruncateToInt(preferences->GameStartCount() + 1.0));

    // Drops what an interrupted run left behind, so that its views cannot hold up or end a step of
    // this one.
    StepViews().reset();
    taskSequence = Make<TaskSequence>();
    taskSequence->Add(GameStartConst::Get().openCheckIn, {this, &CommonInitCtrl::CheckInStep});
    taskSequence->Add(GameStartConst::Get().openOffine, {this, &CommonInitCtrl::OfflineStep});
    AddLastStep(preferences->GameStartCount());
    taskSequence->Run();
}

void CommonInitCtrl::AddLastStep(int startCount) {
    const GameStartConst& switches = GameStartConst::Get();
    bool offersSubscription = switches.OpenSubscribe;
    // With both switches on, a draw decides: start 3 is odd and uses `pluralProbability`, start 4
    // uses `singularProbability`. With one on, that one is offered. With both off, the draw has no
    // effect, as the method returns below.
    if (switches.OpenSubscribe == switches.OpenReferralCode) {
        offersSubscription =
            Random::Value() <= (startCount % 2 != 0 ? pluralProbability : singularProbability)[0];
    }
    if (!switches.OpenSubscribe && !switches.OpenReferralCode) return;
    taskSequence->Add(offersSubscription, {this, &CommonInitCtrl::SubscribeStep},
                      {this, &CommonInitCtrl::ReferralCodeStep});
}

void CommonInitCtrl::NextGameStartProcess() {
    // Null until a first step has been offered, so an earlier message does nothing.
    if (procedure) procedure->InvokeComplete();
}

void CommonInitCtrl::CheckInStep(const Ref<TaskProcedure>& step) {
    Offer(step, !CheckInGlobal::Instance()->TodayReceiveReward(), CtrlMsg::OpenCheckIn);
}

void CommonInitCtrl::OfflineStep(const Ref<TaskProcedure>& step) {
    Offer(step, CommonGlobal::Instance()->CanShowOffline(), CtrlMsg::OpenOffline);
}

void CommonInitCtrl::SubscribeStep(const Ref<TaskProcedure>& step) {
    Channel::Current()->queryPurchaseHistory();
    Offer(step, !CommonGlobal::Instance()->IsVip(), CtrlMsg::OpenSubscribe);
}

void CommonInitCtrl::ReferralCodeStep(const Ref<TaskProcedure>& step) {
    Offer(step, !InvitedWakeUpGlobal::Instance()->Invited(), CtrlMsg::OpenReferralCode);
}

void CommonInitCtrl::Offer(const Ref<TaskProcedure>& step, bool isDue, std::uint32_t openMsg) {
    // Stored before the message goes out, since `NextGameStartProcess` completes whichever step is
    // held here.
    procedure = step;
    if (isDue) {
        // The list must exist before the dispatch, because `OnViewOpened` ignores views while
        // there is none. If it is gone afterwards, the wait was ended elsewhere and this call must
        // not complete the step.
        StepViews().emplace();
        ctrlDispatcher->Dispatch(openMsg);
        // A pop-up opens within its message, so one that did not is not coming.
        if (!StepViews() || !StepViews()->empty()) return;
        StepViews().reset();
    }
    step->InvokeComplete();
}

void CommonInitCtrl::OnViewOpened(const Arg& view) {
    const Ref<BaseUI> opened = view.AsRef<BaseUI>();
    if (!StepViews() || !opened) return;
    // Views on other layers do not hold up the step.
    const UILayerType layer = opened->uiInfo.layerType;
    if (layer == UILayerType::Top || layer == UILayerType::Animation) StepViews()->push_back(opened);
}

void CommonInitCtrl::OnViewClosed(const Arg& view) {
    // Ignores views that the step did not open, and goes on only when its last one has closed.
    if (!StepViews() || std::erase(*StepViews(), view.AsRef<BaseUI>()) == 0 || !StepViews()->empty()) return;
    // A pop-up that closes without shrinking away may open its follower, such as a congratulation, right
    // after.
    TimerUtil::GlobalSimpleTimer()->AddTimer(kFollowerSeconds, {this, &CommonInitCtrl::EndStepIfIdle});
}

void CommonInitCtrl::EndStepIfIdle() {
    // A follower that opened in the meantime has refilled the list, and its own closing starts a
    // new timer. If two timers overlap, the first to find the list empty ends the step.
    if (!StepViews() || !StepViews()->empty()) return;
    // Must precede the message, which may start the next step at once; resetting afterwards would
    // wipe that step's new list.
    StepViews().reset();
    ctrlDispatcher->Dispatch(CtrlMsg::NextGameStartProcess);
}

}  // namespace ProjectApp
