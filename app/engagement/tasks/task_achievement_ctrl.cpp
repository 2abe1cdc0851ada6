/*
 * Keeps the model's set of open tasks in step with what has been claimed. The set is rebuilt at
 * game start and after each claim, and a message then tells the UI to redraw. A claim is recorded
 * first, then its reward is shown, then the set is rebuilt. A new day clears the daily records.
 */
#include "app/engagement/tasks/task_achievement_ctrl.h"

#include "app/engagement/tasks/task_achievement_global.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {

void TaskAchievementCtrl::OnInit() {
    model = ModuleMgr::Instance()->GetModel<TaskAchievementConfigModel>();
}

void TaskAchievementCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &TaskAchievementCtrl::LoginGame);
    Listen(ctrlDispatcher, CtrlMsg::ClaimTaskAchievement, &TaskAchievementCtrl::OnClaimTask);
    Listen(ctrlDispatcher, CtrlMsg::NewDays, &TaskAchievementCtrl::ResetDailyTask);
}

void TaskAchievementCtrl::UpdataTaskDic() {
    model->TaskDic.Clear();
    OpenFirstTiers(TaskVO::kDailyTask, model->dailyTaskBaseList);
    OpenFirstTiers(TaskVO::kAchievement, model->achieveBaseList);
    ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
}

void TaskAchievementCtrl::OpenFirstTiers(int kind, const std::vector<Ref<TaskVO>>& tasks) {
    for (const Ref<TaskVO>& task : tasks) {
        // Claimed tiers are skipped before TaskDic is indexed, because indexing creates the entry:
        // a kind with everything claimed must stay absent.
        if (task->IsClaim()) continue;
        Ref<TaskVO>& open = model->TaskDic[kind][task->taskKey.Str()];
        // The first unclaimed tier in list order wins. With tiers 5, 10 and 20 under one key and 5
        // claimed, 10 is kept and 20 is passed over.
        if (!open) open = task;
    }
}

void TaskAchievementCtrl::OnClaimTask(const Arg& args) {
    const Ref<TaskVO> task = args.AsRef<TaskVO>();
    // An argument that carries no task is ignored.
    if (!task) return;
    const Ref<TaskAchievementGlobal> global = TaskAchievementGlobal::Instance();
    if (task->isAchieve()) {
        global->SaveClaimAchievementTask(task->taskKey.Str(), task->value, task->GetTaskRewardData());
    } else {
        global->SaveClaimDailyTask(task->taskKey.Str(), task->value, task->GetTaskRewardData());
    }
    CommonGlobal::Instance()->CongratulationToRewardAniFlow(task->reward, task, "reward", {});
    // Has to come after the claim is saved, so that the claimed tier drops out and the next one
    // takes its place.
    UpdataTaskDic();
}

void TaskAchievementCtrl::ResetDailyTask() {
    const Ref<PreferencesMgr> preferencesMgr = PreferencesMgr::Instance();
    // Lifetime counters and achievement claims are left alone; they outlast the day.
    preferencesMgr->preferences->daily.Clear();
    preferencesMgr->preferences->claim_dailytasks.Clear();
    preferencesMgr->SaveDaily();
    preferencesMgr->SaveClaim_dailytasks();
    ctrlDispatcher->Dispatch(CtrlMsg::UpdataTaskAchivenmentUI);
}

}  // namespace ProjectApp
