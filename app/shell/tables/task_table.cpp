/*
 * Works out the progress, claim state and title of a task row. The row holds only the target and
 * the key; the player's side comes from Preferences or, for the two account tasks, from the
 * personal data in InfoModel.
 */
#include "app/shell/tables/task_table.h"

#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/tables/common_tables.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "platform/base/text.h"

namespace ProjectApp {

// The account tasks have no counter: a filled-in email or mobile number gives 1, and an empty one
// or missing personal data gives 0. With a target of 1 the task is then finished or not.
int TaskVO::GetRecord() const {
    const bool isSignIn = taskKey.Str() == Preferences_Task::Landing_account;
    if (isSignIn || taskKey.Str() == Preferences_Task::Binding_phone) {
        const Ref<Personal> personal = InfoModel() ? InfoModel()->infoData->personal : nullptr;
        return personal && !(isSignIn ? personal->email : personal->mobile).empty() ? 1 : 0;
    }
    const Ref<Preferences> preferences = PreferencesMgr::Instance()->preferences;
    return (isAchieve() ? preferences->life : preferences->daily).GetOr(taskKey.Str());
}

bool TaskVO::IsClaim() const {
    const Ref<Preferences> preferences = PreferencesMgr::Instance()->preferences;
    const TaskClaims& claims = isAchieve() ? preferences->claim_achievements : preferences->claim_dailytasks;
    const auto* tiers = claims.Find(taskKey.Str());
    // Claims are stored per key as the text of each tier's target, so the tier with target 5 looks
    // for "5". A key without claims gives false.
    return tiers && tiers->Contains(std::to_string(value));
}

TaskReward TaskVO::GetTaskRewardData() const {
    return {.c = rewardType, .get = reward};
}

std::string TaskVO::GetName() const {
    LogUtil::Log(taskKey.Str());
    const Ref<LanguageVO> title = LanguageVOModel::Instance()->GetVO(taskKey.Str());
    // A title without {0} stays as it is, and a missing row shows the task key instead.
    return title ? ReplaceAll(title->en.Str(), "{0}", std::to_string(value)) : taskKey.Str();
}

// Looks the model up on first use and keeps only a weak reference, so a table row does not keep
// the model alive. The result can be null, which GetRecord checks for.
Ref<InfoModel> TaskVO::InfoModel() const {
    if (!mInfoModel) mInfoModel = ModuleMgr::Instance()->GetModel<ProjectApp::InfoModel>();
    return mInfoModel.Lock();
}

}  // namespace ProjectApp
