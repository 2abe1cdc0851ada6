#pragma once

#include <optional>
#include <vector>

#include "app/rewards/flying_reward/reward_trasition_info.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C506_rewardAni/bindings.h"
#include "platform/base/ordered_map.h"

namespace ProjectApp {

class RewardTransitionUICtrl;

/// Seven icons fly to a figure, which counts up as they arrive.
class RewardTransitionUI : public View<UI::C506_rewardAni::com_rewardAni, RewardTransitionUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;
    void OnClose() override;

    void AimIcons(const RewardTrasitionInfo& flight);
    void PrepareCounter(const Ref<RewardTrasitionInfo>& flight);
    /// Keeps the target out of the dimming.
    void Lift(const Ref<Widget>& highestObject);
    void End();

    Action<> callBack;
    /// The figure that a fly-in to the balance counts up to, which it shows when it lands.
    std::optional<double> landing;
    std::vector<Ref<Widget>> liftedObjects;
};

/// Any number of flights may be under way.
class RewardTransitionUICtrl : public BaseUICtrl {
public:
    void OpenUI(const Arg& args = {}) override;
    /// The argument is the overlay to close.
    void CloseUI(const Arg& args = {}) override;

    /// Counts the figure up, in place of any earlier count on it. The count outlasts its overlay.
    void Count(const Ref<TextField>& figure, const Ref<RewardTrasitionInfo>& flight);

private:
    void AddListener() override;
    void SetRewardConst(const Arg& args);

    std::vector<Ref<RewardTransitionUI>> uis;
    OrderedMap<Weak<TextField>, Ref<Tween>> textFieldTweenerDic;
};

}  // namespace ProjectApp
