#pragma once

#include <optional>

#include "app/prelude.h"
#include "framework/core/managers/singleton.h"

namespace ProjectApp {

/// The diamonds that the currency bar shows. A prize holds them from the pop-up that shows it until its
/// fly-in lands, so that a balance which the server sends meanwhile is shown once, at its new value, as the
/// diamonds arrive. At other times they follow the account.
class BalanceOnShow : public Singleton<BalanceOnShow> {
public:
    double Diamonds();
    /// Whether the bar must leave its figure alone: a pop-up or a fly-in holds it.
    bool IsHeld() const { return holds_ > 0; }

    /// Each takes one hold, which `Release` or `Land` gives back.
    void Hold();
    void Release();
    /// A fly-in has counted the figure up to `forecast`, which stands until the account moves on, or for
    /// `kForecastSeconds` when it does not: the claim that follows a landing may be refused, or never
    /// answered. A balance that arrived during the flight stands in its place.
    void Land(double forecast);

    static constexpr float kForecastSeconds = 2;

private:
    static double Account();
    /// Tells the bar to look again.
    static void Refresh();
    void AwaitLapse(int landing);
    void Lapse(int landing);

    int holds_ = 0;
    /// What the bar shows instead of the account, and the account's balance when it was set.
    std::optional<double> held_;
    double accountBehind_ = 0;
    /// Counts the landings, so that only the last one's forecast lapses.
    int landings_ = 0;
};

}  // namespace ProjectApp
