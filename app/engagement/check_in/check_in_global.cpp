/*
 * Derives the state of the check-in calendar from the server's daily record and the check-in
 * table. The server's day count is clamped to the table, and today's place, the rewards and the
 * ads follow from it, while next_time tells whether today's reward has been taken.
 */
#include "app/engagement/check_in/check_in_global.h"

#include <algorithm>

#include "app/games/huge_win/huge_win_data.h"
#include "app/shell/account/info_model.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {

void CheckInGlobal::Init() {
    CheckInVoModel = CheckInVOModel::Instance();
    InfoModel = ModuleMgr::Instance()->GetModel<ProjectApp::InfoModel>();
    CheckInModel = ModuleMgr::Instance()->GetModel<ProjectApp::CheckInModel>();
}

Ref<BasicDailyCheckIn> CheckInGlobal::DailyCheckIn() const {
    return InfoModel->basic() ? InfoModel->basic()->daily_check_in : nullptr;
}

int CheckInGlobal::NextTime() const {
    return DailyCheckIn() ? DailyCheckIn()->next_time : 0;
}

int CheckInGlobal::GetCheckInAllDays() const {
    return static_cast<int>(CheckInVoModel->GetList().size());
}

int CheckInGlobal::GetSeverCheckInDays() const {
    return DailyCheckIn() ? std::clamp(DailyCheckIn()->day, 0, GetCheckInAllDays()) : 0;
}

// With 30 days in the table and a server count of 4, a next_time of 0 gives 4, and one of 3600
// gives 5, today's included.
int CheckInGlobal::GetCheckInDays() const {
    return TodayReceiveReward() ? GetNowCheckInDays() : GetSeverCheckInDays();
}

int CheckInGlobal::GetNowCheckInDays() const {
    return std::min(GetSeverCheckInDays() + 1, GetCheckInAllDays());
}

bool CheckInGlobal::IsNeedOpenUI() const {
    // The second condition covers the last day: at a server count of 29 out of 30, a next_time
    // above 0 already finishes the calendar.
    return GetSeverCheckInDays() < GetCheckInAllDays() && (!IsLastDay() || NextTime() <= 0);
}

bool CheckInGlobal::TodayReceiveReward() const {
    return !IsNeedOpenUI() || NextTime() != 0;
}

int CheckInGlobal::RewardOf(int day) const {
    const Ref<CheckInVO> row = CheckInVoModel->GetVO(day);
    return row ? row->reward : 0;
}

int CheckInGlobal::GetTodayReward() const {
    return IsNeedOpenUI() ? RewardOf(GetNowCheckInDays()) : 0;
}

int CheckInGlobal::GetTomorrowReward() const {
    // The last day has no successor, so its own reward is given again.
    return IsNeedOpenUI() ? RewardOf(std::min(GetNowCheckInDays() + 1, GetCheckInAllDays())) : 0;
}

AdsType CheckInGlobal::GetAnyAds(int day) const {
    const Ref<CheckInVO> row = day > 0 && day <= GetCheckInAllDays() ? CheckInVoModel->GetVO(day) : nullptr;
    // Exactly one flag must be set; with both, neither or no row, the result is Null.
    if (row && row->interstitial == 1 && row->video == 0) return AdsType::interstitial;
    if (row && row->interstitial == 0 && row->video == 1) return AdsType::Video;
    return AdsType::Null;
}

}  // namespace ProjectApp
