#pragma once

#include <string>

#include "app/shell/common/common_const.h"

namespace ProjectApp {

/// A request for one flight of rewards.
struct RewardTrasitionInfo {
    ProjectApp::RewardType RewardType = ProjectApp::RewardType::diamond;
    /// The figure counts from the one to the other; `lastValue` follows the count.
    double lastValue = 0;
    double newValue = 0;
    /// Zero for the currency bar's icon of that type.
    Vec3 target;
    /// Empty for the currency bar's figure of that type.
    Weak<TextField> gText;
    /// Lifted above everything during the flight; empty for the currency bar.
    Weak<Widget> highestObject;
    /// Played as each icon arrives; empty for the default.
    std::string audio;
    /// Runs once, when the overlay closes.
    Action<> callback;

    Vec2 GetPossition() const;
    std::string GetRewardURL() const;
    Ref<TextField> GetTextField() const;
    /// Diamonds that fly to the currency bar, whose figure then shows the balance.
    bool CountsTheBalance() const;
};

/// One item of a reward that has several.
struct RewardItemBean {
    std::string picUrl;
    int reward = 0;
    int type = 0;
};

}  // namespace ProjectApp
