/*
 * Records task progress and claims in the player's preferences and saves after each change.
 * Progress goes into a daily and a lifetime counter under the same key, while claims are kept
 * apart for daily tasks and achievements. Init fetches the manager and the model that the other
 * methods go through, so it must run first.
 */
#include "app/engagement/tasks/task_achievement_global.h"

#include <algorithm>

#include "app/engagement/tasks/task_achievement_config_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "framework/core/modules/module_mgr.h"
#include "platform/base/format.h"

namespace ProjectApp {
namespace {

void AddClaim(TaskClaims& claims, const std::string& key, int value, const TaskReward& reward) {
    const std::string tier = std::to_string(value);
    // Claims nest by task key, then by target as text: target 10 is stored under "10". A repeated
    // claim keeps the reward first recorded.
    if (!claims[key].Contains(tier)) claims[key].Set(tier, reward);
}

}  // namespace

void TaskAchievementGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    taskModel = ModuleMgr::Instance()->GetModel<TaskAchievementConfigModel>();
}

Ref<Preferences> TaskAchievementGlobal::preferences() const {
    // Read through the manager on each call, so a replaced preferences object is picked up.
    return preferencesMgr->preferences;
}

void TaskAchievementGlobal::SaveTaskOffset(const std::string& key, int n) {
    // The sum is formed in double, so adding two large ints cannot overflow before the conversion
    // back.
    for (int* count : {&preferences()->daily[key], &preferences()->life[key]})
        *count = TruncateToInt(static_cast<double>(*count) + n);
    SaveCounters();
}

void TaskAchievementGlobal::RecordMaxValue(const std::string& key, int v) {
    if (v <= 0) return;
    // Each counter is raised on its own: with 3 today, 9 in all and v = 5, they become 5 and 9.
    for (int* count : {&preferences()->daily[key], &preferences()->life[key]}) *count = std::max(*count, v);
    SaveCounters();
}

void TaskAchievementGlobal::SaveCounters() {
    preferencesMgr->SaveDaily();
    preferencesMgr->SaveLife();
}

void TaskAchievementGlobal::SaveClaimDailyTask(const std::string& key, int value, const TaskReward& reward) {
    AddClaim(preferences()->claim_dailytasks, key, value, reward);
    preferencesMgr->SaveClaim_dailytasks();
}

void TaskAchievementGlobal::SaveClaimAchievementTask(const std::string& key, int value,
                                                     const TaskReward& reward) {
    AddClaim(preferences()->claim_achievements, key, value, reward);
    preferencesMgr->SaveClaim_achievements();
}

bool TaskAchievementGlobal::FinishTaskDetect() const {
    // TaskDic holds only unclaimed tiers, so a finished task stops counting once it is claimed and
    // the dictionary is rebuilt.
    for (const auto& [kind, tasks] : taskModel->TaskDic) {
        for (const auto& [key, task] : tasks) {
            if (task->IsFinish()) return true;
        }
    }
    return false;
}

}  // namespace ProjectApp
