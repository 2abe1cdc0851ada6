/*
 * Draws the open tasks on three levels: the pop-up lists the kinds in TaskDic, each section lists
 * the tasks of its kind, and each row shows one task. Data goes down through SetData, from kind to
 * task. A claim goes the other way as a message carrying the task, and the pop-up lists everything
 * again when the update message arrives. The widgets change no task records themselves.
 */
#include "app/engagement/tasks/task_achievenment_ui.h"

#include <algorithm>

#include "app/rewards/flying_reward/balance_on_show.h"
#include "app/rewards/flying_reward/reward_trasition_info.h"
#include "app/shell/common/common_global.h"
#include "framework/core/modules/module_mgr.h"
#include "platform/base/format.h"

namespace ProjectApp {

void TaskItemGCtrl::InitUI() {
    ui->btn_claim->onClick.Add(this, &TaskItemGCtrl::ClaimTaskEvent);
}

void TaskItemGCtrl::SetData(const Arg& data) {
    // Stored before the base call, so that a refresh it sets off already sees the new task.
    taskConfig = data.AsRef<TaskVO>();
    GCtrl::SetData(data);
}

void TaskItemGCtrl::OnFreshView() {
    // A row that has been given no task yet has nothing to draw.
    if (!taskConfig) return;
    SetTaskInfo();
    SetProgressBarInfo();
    SetTaskStatus();
}

void TaskItemGCtrl::SetTaskInfo() {
    SetDescribeText();
    SetRewardValueText();
}

void TaskItemGCtrl::SetDescribeText() {
    ui->text_taskDescribe->SetText(taskConfig->GetName());
}

void TaskItemGCtrl::SetRewardValueText() {
    ui->text_rewardValue->SetText(Format("×{0}", taskConfig->reward));
}

void TaskItemGCtrl::SetProgressBarInfo() {
    const int target = taskConfig->value;
    // Progress beyond the target is cut to it: a record of 12 for a target of 10 reads "10/10".
    const int shown = std::min(taskConfig->GetRecord(), target);
    // The bar runs from 0 to 100, so 3 of 10 gives 30. A target of zero or less shows a full bar
    // and avoids dividing by zero.
    ui->pb_taskProgress->SetValue(target > 0 ? 100.0 * shown / target : 100);
    ui->text_taskProgress->SetText(Format("{0}/{1}", shown, target));
}

void TaskItemGCtrl::SetClaimStatus() {
    ui->btn_claim->SetEnabled(taskConfig->IsFinish());
}

void TaskItemGCtrl::ClaimTaskEvent() {
    // The row only announces the claim; recording it and choosing the next tier is
    // TaskAchievementCtrl's work.
    ctrlDispatcher->Dispatch(CtrlMsg::ClaimTaskAchievement, taskConfig);
}

void TaskListGCtrl::InitUI() {
    model = ModuleMgr::Instance()->GetModel<TaskAchievementConfigModel>();
    ui->list_taskList->itemRenderer = {this, &TaskListGCtrl::TaskItemRenderList};
}

void TaskListGCtrl::SetData(const Arg& data) {
    // Data that is not an int becomes 0, which stands for no kind, and the base call is then
    // skipped.
    taskToggle = data.As<int>().value_or(0);
    if (taskToggle != 0) GCtrl::SetData(data);
}

void TaskListGCtrl::OnFreshView() {
    SetTaskListItem();
    SetTaskListTitle();
}

void TaskListGCtrl::SetTaskListItem() {
    taskList = model->TaskDic.GetOr(taskToggle).Values();
    // Stable, so tasks keep their order within both groups: with B and D finished, A B C D becomes
    // B D A C. It sorts this section's own vector and leaves TaskDic as it was.
    std::stable_partition(taskList.begin(), taskList.end(),
                          [](const Ref<TaskVO>& task) { return task->IsFinish(); });
    // The renderer reads taskList by index, so the list must be filled and ordered before the
    // count is set.
    ui->list_taskList->SetItemCount(static_cast<int>(taskList.size()));
    SetUISize();
}

void TaskListGCtrl::SetTaskListTitle() {
    if (taskToggle == TaskVO::kAchievement) ui->text_title->SetText(TaskToggle::C_Achievement);
    if (taskToggle == TaskVO::kDailyTask) ui->text_title->SetText(TaskToggle::C_DAILY_TASK);
}

void TaskListGCtrl::SetUISize() {
    // Three tasks give 3 × (155 + 6) = 483 for the list, and 553 for the section with its title of
    // 70. The interval is also counted after the last row.
    const float height = static_cast<float>(taskList.size()) *
                         (TaskListConst::TaskItemHeight + TaskListConst::TaskItemInterval);
    ui->list_taskList->SetSize({TaskListConst::TaskItemWidth, height});
    ui->SetSize({TaskListConst::TaskTreeComWidth, height + TaskListConst::titleHeight});
}

void TaskListGCtrl::TaskItemRenderList(int index, const Ref<Widget>& row) {
    CtrlOf<TaskItemGCtrl>(row)->SetData(taskList.at(index));
}

void TaskAchievenmentUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS601_taskAchievements",
            .assetName = "com_taskAchievements",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void TaskAchievenmentUI::OnInit() {
    model = ModuleMgr::Instance()->GetModel<TaskAchievementConfigModel>();
}

void TaskAchievenmentUI::OnOpenBefore(const Arg&) {
    ui->btn_close->onClick.Add(this, &TaskAchievenmentUI::CtrlCloseUI);
    ui->list_taskTreeList->itemRenderer = {this, &TaskAchievenmentUI::TaskListRenderList};
}

void TaskAchievenmentUI::SetTaskList() {
    // A copy of the kinds, taken before the count is set because the renderer looks them up by
    // position. A kind with no open task has no key and so gets no section.
    keys = model->TaskDic.Keys();
    ui->list_taskTreeList->SetItemCount(static_cast<int>(keys.size()));
}

void TaskAchievenmentUI::TaskListRenderList(int index, const Ref<Widget>& row) {
    CtrlOf<TaskListGCtrl>(row)->SetData(keys.at(index));
}

void TaskAchievenmentUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::UpdataTaskAchivenmentUI, &TaskAchievenmentUICtrl::UpdataTaskUI);
}

void TaskAchievenmentUICtrl::UpdataTaskUI() {
    // The update message can come while the pop-up is closed; OnOpen lists the tasks afresh
    // anyway.
    if (IsOpen()) ui->SetTaskList();
}

Ref<RewardTrasitionInfo> TaskAchievenmentUICtrl::GetRewardInfo(const TaskVO& task) {
    const auto flight = Make<RewardTrasitionInfo>();
    flight->RewardType = static_cast<RewardType>(task.rewardType);
    // The flight starts from the balance now on show: with 100 shown and a reward of 20, it runs
    // from 100 to 120.
    flight->lastValue = BalanceOnShow::Instance()->Diamonds();
    flight->newValue = flight->lastValue + task.reward;
    flight->callback = {this, &TaskAchievenmentUICtrl::UpdataTaskUI};
    return flight;
}

}  // namespace ProjectApp
