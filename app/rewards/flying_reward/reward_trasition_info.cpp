/*
 * Fills the gaps in a flight request: a target or figure given by the caller wins, and otherwise
 * the reward type selects the currency bar's own, as last stored in `RewardConst`.
 */
#include "app/rewards/flying_reward/reward_trasition_info.h"

#include "app/shell/common/common_load_mgr.h"
#include "platform/toolkit/text_field.h"

namespace ProjectApp {

Vec2 RewardTrasitionInfo::GetPossition() const {
    // Only the all-zero vector counts as unset, and z is dropped: (0, 0, 5) is a target and gives
    // (0, 0).
    if (target != Vec3()) return {target.x, target.y};
    if (RewardType == ProjectApp::RewardType::coin) return RewardConst::Get().S_CoinPos;
    if (RewardType == ProjectApp::RewardType::diamond) return RewardConst::Get().S_DiamondsPos;
    return {};
}

std::string RewardTrasitionInfo::GetRewardURL() const {
    const Ref<CommonLoadMgr> pictures = CommonLoadMgr::Instance();
    if (RewardType == ProjectApp::RewardType::coin) return pictures->LoadGameVellumUrl(RewardConst::S_Coin);
    if (RewardType == ProjectApp::RewardType::diamond)
        return pictures->LoadGameVellumUrl(RewardConst::S_Diamonds);
    return RewardConst::S_Diamonds;
}

bool RewardTrasitionInfo::CountsTheBalance() const {
    // A diamond flight with its own figure does not touch the bar, so it takes no hold on the
    // balance.
    return RewardType == ProjectApp::RewardType::diamond && !gText;
}

Ref<TextField> RewardTrasitionInfo::GetTextField() const {
    if (gText) return gText.Lock();
    // The stored fields are weak, so `Lock` gives null once the bar's field is gone, and the
    // flight then runs without a count.
    if (RewardType == ProjectApp::RewardType::coin) return RewardConst::Get().S_CoinText.Lock();
    if (RewardType == ProjectApp::RewardType::diamond) return RewardConst::Get().S_DiamondsText.Lock();
    return nullptr;
}

}  // namespace ProjectApp
