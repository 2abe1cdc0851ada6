#pragma once

#include <string>

#include "app/protocol/preferences.h"
#include "app/shell/account/preferences_const.h"
#include "framework/core/managers/singleton.h"

namespace ProjectApp {

class PreferencesMgr;
class TaskAchievementConfigModel;

/// Keeps the tasks' counters and claims in the preferences. It needs `Init`; keys are `Preferences_Task`'s.
class TaskAchievementGlobal : public Singleton<TaskAchievementGlobal> {
public:
    void Init();

    Ref<Preferences> preferences() const;

    /// Adds to today's counter and to the lifetime one.
    void SaveTaskOffset(const std::string& key, int n);
    void SaveTask(const std::string& key, int n) { SaveTaskOffset(key, n); }
    /// Raises both counters to `v`, when that is positive.
    void RecordMaxValue(const std::string& key, int v);

    /// `value` is the tier's target. The first record of a tier stays.
    void SaveClaimDailyTask(const std::string& key, int value, const TaskReward& reward);
    void SaveClaimAchievementTask(const std::string& key, int value, const TaskReward& reward);

    /// Some open task has reached its target.
    bool FinishTaskDetect() const;

private:
    void SaveCounters();

    Ref<PreferencesMgr> preferencesMgr;
    Ref<TaskAchievementConfigModel> taskModel;
};

}  // namespace ProjectApp
