#pragma once

#include <vector>

#include "app/shell/tables/engagement_tables.h"
#include "framework/core/managers/singleton.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

class InfoModel;
enum class AdsType;

namespace Protocol {
struct BasicDailyCheckIn;
}

/// The days that the calendar shows during the first week, and after it.
class CheckInModel : public BaseModel {
public:
    const std::vector<int> oneWeekList = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> specialList = {7, 14, 21, 28, 29, 30};
};

/// The arithmetic of the check-in calendar, whose days count from 1. It needs `Init`. An absent record or row
/// counts as zero.
class CheckInGlobal : public Singleton<CheckInGlobal> {
public:
    void Init();

    Ref<BasicDailyCheckIn> DailyCheckIn() const;

    int GetCheckInAllDays() const;
    /// The days before today, as the server counts them.
    int GetSeverCheckInDays() const;
    /// The days taken, today's included.
    int GetCheckInDays() const;
    /// Today's place in the calendar.
    int GetNowCheckInDays() const;

    bool IsOneWeek() const { return GetSeverCheckInDays() < 7; }
    int IsOneWeekInt() const { return IsOneWeek() ? 0 : 1; }
    bool IsLastDay() const { return GetSeverCheckInDays() + 1 == GetCheckInAllDays(); }
    /// False once the last day has been taken.
    bool IsNeedOpenUI() const;
    /// There is nothing to take today.
    bool TodayReceiveReward() const;

    /// Diamonds. The latter two are 0 once the calendar is finished.
    int RewardOf(int day) const;
    int GetTodayReward() const;
    int GetTomorrowReward() const;

    AdsType GetAds() const { return GetAnyAds(GetNowCheckInDays()); }
    AdsType GetAnyAds(int day) const;

    Ref<CheckInVOModel> CheckInVoModel;
    Ref<ProjectApp::InfoModel> InfoModel;
    Ref<ProjectApp::CheckInModel> CheckInModel;

private:
    int NextTime() const;
};

}  // namespace ProjectApp
