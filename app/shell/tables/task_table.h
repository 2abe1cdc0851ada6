#pragma once

#include "app/prelude.h"
#include "framework/core/tables/base_vo_model.h"

namespace ProjectApp {

class InfoModel;

namespace Protocol {
struct TaskReward;
}

/// A daily task or an achievement. Rows that share a key are tiers, claimed one after the other.
struct TaskVO : BaseVO {
    static constexpr int kDailyTask = 1;
    static constexpr int kAchievement = 2;

    /// Whatever is not `kAchievement` counts as a daily task.
    int type = 0;
    /// The counter that it watches, a `Preferences_Task` key.
    NullableString taskKey;
    NullableString desc;
    /// The target.
    int value = 0;
    int joinId = 0;
    /// A `RewardType`.
    int rewardType = 0;
    int reward = 0;

    std::string VOName() const override { return "Task"; }
    RECORD_FIELDS_WITH_BASE(TaskVO, BaseVO, type, taskKey, desc, value, joinId, rewardType, reward)

    bool isAchieve() const { return type == kAchievement; }
    /// The progress: today's for a daily task, a lifetime's for an achievement.
    int GetRecord() const;
    bool IsFinish() const { return GetRecord() >= value; }
    bool IsFinishInt() const { return IsFinish(); }
    bool IsClaim() const;
    TaskReward GetTaskRewardData() const;
    /// The title from the "Language" table, or else the task key.
    std::string GetName() const;

private:
    Ref<ProjectApp::InfoModel> InfoModel() const;

    mutable Weak<ProjectApp::InfoModel> mInfoModel;
};

class TaskVOModel : public BaseVOModel<TaskVOModel, TaskVO> {
public:
    std::string DescName() const override { return "R_任务表_A.xlsx"; }
    std::string VOName() const override { return "Task"; }
};

}  // namespace ProjectApp
