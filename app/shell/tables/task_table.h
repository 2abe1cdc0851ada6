#pragma once

#include "app/prelude.h"
#include "framework/core/tables/base_vo_model.h"

namespace ProjectApp {

/// A daily task or an achievement.
struct TaskVO : BaseVO {
    /// 2 for an achievement, else a daily task.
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
};

class TaskVOModel : public BaseVOModel<TaskVOModel, TaskVO> {
public:
    std::string DescName() const override { return "R_任务表_A.xlsx"; }
    std::string VOName() const override { return "Task"; }
};

}  // namespace ProjectApp
