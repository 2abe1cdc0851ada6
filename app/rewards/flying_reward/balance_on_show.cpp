/*
 * Decides which diamond balance to show while prizes are in flight. Hold freezes the figure, Land
 * replaces it with a forecast, and the account takes over once it changes or the forecast lapses.
 */
#include "app/rewards/flying_reward/balance_on_show.h"

#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/time/timer_util.h"

namespace ProjectApp {

double BalanceOnShow::Diamonds() {
    if (held_ && holds_ == 0 && Account() != accountBehind_) held_.reset();
    return held_.value_or(Account());
}

void BalanceOnShow::Hold() {
    // A forecast still on show is kept, not overwritten.
    if (holds_++ == 0 && !held_) {
        held_ = Account();
        accountBehind_ = Account();
    }
}

void BalanceOnShow::Release() {
    if (holds_ == 0) return;
    if (--holds_ == 0) Refresh();
}

void BalanceOnShow::Land(double forecast) {
    // Held at 100 with a forecast of 150, it shows 150 if the account still says 100, otherwise
    // the account's figure.
    held_ = Account() != accountBehind_ ? Account() : forecast;
    accountBehind_ = Account();
    AwaitLapse(++landings_);
    Release();
}

void BalanceOnShow::AwaitLapse(int landing) {
    TimerUtil::GlobalSimpleTimer()->AddTimer(kForecastSeconds, {this, [this, landing] { Lapse(landing); }});
}

void BalanceOnShow::Lapse(int landing) {
    // Only the timer of the latest landing counts.
    if (landing != landings_ || !held_) return;
    // Another prize on show holds it for longer.
    if (holds_ > 0) return AwaitLapse(landing);
    held_.reset();
    Refresh();
}

double BalanceOnShow::Account() {
    return CommonGlobal::Instance()->Diamonds();
}

void BalanceOnShow::Refresh() {
    ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateCredit);
}

}  // namespace ProjectApp
