#pragma once

#include <vector>

#include "app/engagement/tasks/task_achievement_config_model.h"
#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS601_taskAchievements/bindings.h"

namespace ProjectApp {

struct RewardTrasitionInfo;

/// The sizes of a section; the package's rows must agree with them.
struct TaskListConst {
    static constexpr float titleHeight = 70;
    static constexpr float TaskItemHeight = 155;
    static constexpr float TaskItemWidth = 633;
    static constexpr float TaskItemInterval = 6;
    static constexpr float TaskTreeComWidth = 652;
};

/// One open task. Its data is a `TaskVO`.
class TaskItemGCtrl : public GCtrl<UI::CS601_taskAchievements::com_taskItem> {
public:
    using GCtrl::GCtrl;

    void SetData(const Arg& data) override;
    void SetTaskInfo();
    void SetTaskStatus() { SetClaimStatus(); }

private:
    void InitUI() override;
    void OnFreshView() override;

    void SetDescribeText();
    void SetRewardValueText();
    void SetProgressBarInfo();
    void SetClaimStatus();
    void ClaimTaskEvent();

    Ref<TaskVO> taskConfig;
};

/// The open tasks of one kind, the finished ones first. Its data is the kind.
class TaskListGCtrl : public GCtrl<UI::CS601_taskAchievements::com_taskTree> {
public:
    using GCtrl::GCtrl;

    void SetData(const Arg& data) override;

private:
    void InitUI() override;
    void OnFreshView() override;

    void SetTaskListItem();
    void SetTaskListTitle();
    void SetUISize();
    void TaskItemRenderList(int index, const Ref<Widget>& row);

    Ref<TaskAchievementConfigModel> model;
    int taskToggle = 0;
    std::vector<Ref<TaskVO>> taskList;
};

/// Lists the open daily tasks and achievements, to be claimed.
class TaskAchievenmentUI : public View<UI::CS601_taskAchievements::com_taskAchievements> {
public:
    using View::View;

    void SetTaskList();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnInit() override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override { SetTaskList(); }

    void TaskListRenderList(int index, const Ref<Widget>& row);

    Ref<TaskAchievementConfigModel> model;
    /// The kinds shown.
    std::vector<int> keys;
};

class TaskAchievenmentUICtrl : public ViewCtrl<TaskAchievenmentUI, UICtrlMsg::C_OpenTaskAchievementUI,
                                               UICtrlMsg::C_CloseTaskAchievementUI> {
public:
    /// A flight of the task's reward that refreshes the list when it has arrived.
    Ref<RewardTrasitionInfo> GetRewardInfo(const TaskVO& task);

private:
    void AddListener() override;
    void UpdataTaskUI();
};

}  // namespace ProjectApp
