#pragma once

#include <string>

#include "app/prelude.h"

namespace ProjectApp {

/// A request for the congratulation pop-up.
struct CommonCongratulateData {
    /// The name of a picture of the common packages.
    std::string rewardUrl;
    int rewardNumber = 0;
    /// "{0}" stands for the number.
    std::string rewardContent;
    /// Runs when the player claims. Closing the pop-up is up to it.
    Action<> callback;
};

}  // namespace ProjectApp
