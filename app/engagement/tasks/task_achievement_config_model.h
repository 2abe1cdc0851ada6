#pragma once

#include <string>
#include <vector>

#include "app/shell/tables/task_table.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

/// The titles of the two kinds of task.
struct TaskToggle {
    static constexpr const char* C_DAILY_TASK = "DAILY TASK";
    static constexpr const char* C_Achievement = "ACHIEVEMENT";
};

/// Keys that the "Language" table may hold task titles under.
struct LanguageVOKey {
    static constexpr const char* Win_N_Times_in_Common_Mode = "Win_N_Times_in_Common_Mode";
    static constexpr const char* Get_N_Free_Rocket = "Get_N_Free_Rocket";
    static constexpr const char* Get_N_Free_Magic_wands = "Get_N_Free_Magic_wands";
    static constexpr const char* Have_N_share = "Have_N_share";
    static constexpr const char* Invite_N_Friends = "Invite_N_Friends";
    static constexpr const char* Special_theme_N_Times = "Special_theme_N_Times";
    static constexpr const char* Reach_Top_Score_N = "Reach_Top_Score_N";
    static constexpr const char* Score_Reach_2200_Points_N_Times = "Score_Reach_2200_Points_N_Times";
    static constexpr const char* Win_N_Times_in_Three_Card_Mode = "Win_N_Times_in_Three_Card_Mode";
    static constexpr const char* Level_Reached_LV_N = "Level_Reached_LV_N";
    static constexpr const char* Landing_account = "Landing_account";
    static constexpr const char* Binding_phone = "Binding_phone";
};

/// A named task that was done `cnt` times out of `max`.
struct TaskItemBean {
    std::string name;
    int cnt = 0;
    int max = 0;
};

/// The "Task" table split by kind, and the tasks that are open now.
class TaskAchievementConfigModel : public BaseModel {
public:
    /// Empty when there is no such row.
    Ref<TaskVO> GetTaskVO(int id) const { return TaskVOModel::Instance()->GetVO(id); }

    std::vector<Ref<TaskVO>> dailyTaskBaseList;
    std::vector<Ref<TaskVO>> achieveBaseList;
    /// By kind (`TaskVO::kDailyTask`, `kAchievement`) and task key: the first tier that is not claimed. A
    /// kind without one has no entry.
    OrderedMap<int, OrderedMap<std::string, Ref<TaskVO>>> TaskDic;

private:
    void OnReadData() override { InitTaskConfig(); }
    void InitTaskConfig();
};

}  // namespace ProjectApp
