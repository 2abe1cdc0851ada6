/*
 * Splits the task table into achievements and daily tasks, keeping table order within each list;
 * both are cleared first so that reading again adds no duplicates.
 */
#include "app/engagement/tasks/task_achievement_config_model.h"

namespace ProjectApp {

void TaskAchievementConfigModel::InitTaskConfig() {
    dailyTaskBaseList.clear();
    achieveBaseList.clear();
    for (const Ref<TaskVO>& task : TaskVOModel::Instance()->GetList())
        (task->isAchieve() ? achieveBaseList : dailyTaskBaseList).push_back(task);
}

}  // namespace ProjectApp
