#pragma once

#include "app/engagement/tasks/task_achievement_config_model.h"
#include "framework/core/modules/base_ctrl.h"

namespace ProjectApp {

/// Works out which tasks are open, pays the claimed ones and starts the daily ones afresh each day. It is
/// registered after `PreferencesDataReadyCtrl`, so that a new day's reset comes before the game's start here.
class TaskAchievementCtrl : public BaseCtrl {
    void OnInit() override;
    void AddListener() override;

    void LoginGame() { UpdataTaskDic(); }
    void UpdataTaskDic();
    void OpenFirstTiers(int kind, const std::vector<Ref<TaskVO>>& tasks);
    void OnClaimTask(const Arg& args);
    void ResetDailyTask();

    Ref<TaskAchievementConfigModel> model;
};

}  // namespace ProjectApp
