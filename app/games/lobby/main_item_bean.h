#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/prelude.h"
#include "platform/base/delegate.h"

namespace ProjectApp {

enum class EnterType { daily_rect, daily_square, invite, wakeUp, raffle, offwall, claim, pay };

/// One entry of the lobby, and the argument with which the daily scratch page opens.
struct MainItemBean {
    MainItemBean(int id, EnterType enterType) : id(id), enterType(enterType) {}
    MainItemBean(std::vector<int> dailySquareIds, EnterType enterType)
        : enterType(enterType), dailySquareIds(std::move(dailySquareIds)) {}

    /// The card design, 1 to 25, of a `daily_rect` or `claim` entry.
    int id = 0;
    EnterType enterType;
    /// The one or two designs of a `daily_square` entry.
    std::vector<int> dailySquareIds;
};

/// The device preference that keeps the claim card's design until that card has been claimed.
inline constexpr const char* kClaimIdKey = "getClaimId";
inline constexpr int kNoClaimId = -1;
/// 1 from the video that unlocks the claim card until its prize is claimed: the card waits with that prize,
/// as a daily card does, however often the player leaves it.
inline constexpr const char* kClaimUnlockedKey = "claimUnlocked";

/// What the currency bar counts down to.
struct CardExpireInfo {
    /// Unix seconds of the server's clock.
    std::int64_t targetTime = 0;
    Action<> callback;
};

}  // namespace ProjectApp
