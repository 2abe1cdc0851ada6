#pragma once

#include "app/prelude.h"
#include "app/shell/common/common_const.h"
#include "platform/base/delegate.h"

namespace ProjectApp {

/// The ad that goes with a reward. The unnamed value 0 behaves like `Null`.
enum class AdsType { Null = 1, interstitial = 2, Video = 3 };

/// What the big-win popup shows, and how its opener hears the outcome. Any callback may be empty.
struct HugeWinData {
    RewardType rewardtype = RewardType::diamond;
    /// Whole diamonds, or dollars.
    double rewardNumber = 0;
    AdsType adsType{};
    /// True once the video path has paid out; false for each video that failed.
    Action<bool> videoCallback;
    /// The end of the collect path: the interstitial's result, or true when none was due.
    Action<bool> interstitiaCallback;
    /// The player closed the popup without collecting.
    Action<> closeCallback;
};

}  // namespace ProjectApp
