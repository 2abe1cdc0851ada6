#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/managers/mgr.h"
#include "platform/base/date_time.h"

namespace Astrolith {

enum class MonthType {
    None = 0,
    January,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};

/// The device's clock, the server's clock and the texts of both. Timestamps and intervals are whole seconds;
/// dates are local wall-clock readings.
class DateTimeMgr : public BaseMgr<DateTimeMgr> {
public:
    /// The Unix epoch on the local wall clock, from which timestamps count. They differ from Unix time by
    /// whatever the zone's offset has changed since, which cancels out in server time.
    static const DateTime& StartTimestampDT();

    /// Device time minus server time.
    int ServerTimeOffset = 0;

    std::int64_t GetCurrTimestamp() const;
    std::string GetCurrTimestampInfo() const;
    DateTime GetCurrDateTime() const;
    /// Whole hours ahead of UTC.
    int GetCurrTimeZone() const;
    int GetNowYear() const { return GetCurrDateTime().year; }
    int GetNowMonth() const { return GetCurrDateTime().month; }
    int GetNowDay() const { return GetCurrDateTime().day; }
    int GetNowHour() const { return GetCurrDateTime().hour; }
    int GetNowMinute() const { return GetCurrDateTime().minute; }
    int GetNowSecond() const { return GetCurrDateTime().second; }
    int GetNowMillisecond() const { return GetCurrDateTime().millisecond; }
    /// Minute, second and millisecond run together: "5742" at 10:05:07.042.
    std::string GetMSMTimeUID() const;

    void SetServerCurrTimestamp(std::int64_t serverNow);
    std::int64_t GetServerCurrTimestamp() const;
    DateTime GetServerCurrDateTime() const;

    DateTime GetDateTime(std::int64_t timestamp) const;
    /// Seconds, with their fraction.
    double GetTimeStamp(const DateTime& dateTime) const;
    double GetTimeStampInMilliSecond(const DateTime& dateTime) const;
    float Millisecond2Second(std::uint32_t milliseconds) const;

    /// Negative once the timestamp is past.
    std::int64_t GetCurrTimeInterval(std::int64_t timestamp) const;
    std::int64_t GetServerCurrTimeInterval(std::int64_t timestamp) const;
    /// Days from server time to the timestamp, rounded up.
    int GetInteralDay(std::int64_t timestamp) const;
    void GetIntervalHMS(std::int64_t interval, int& hour, int& minute, int& second) const;
    void GetIntervalMS(std::int64_t interval, int& minute, int& second) const;

    /// "01:02:05" and "62:05"; the leading part has no upper bound. The Cn forms use full-width colons.
    std::string GetIntervalHMSTextEn(std::int64_t interval) const;
    std::string GetIntervalHMSTextCn(std::int64_t interval) const;
    std::string GetIntervalMSTextEn(std::int64_t interval) const;
    std::string GetIntervalMSTextCn(std::int64_t interval) const;

    /// "2019/07/09"
    std::string DateTimeToSimpleString(const DateTime& dateTime) const;
    std::string GetIntervalDateSimpleString(std::int64_t timestamp) const;
    /// "07/09"
    std::string DateTimeToMMdd(const DateTime& dateTime) const;
    /// "20190709"
    std::string DateTimeToYYYYMMDD(const DateTime& dateTime) const;
    /// "2019/07/09 15:40:22"
    std::string DateTimeToString(const DateTime& dateTime) const;
    std::string TimestampToString(std::int64_t timestamp) const;
    /// "2019/07/09 15:40:22:0420 Tuesday"
    std::string DateTimeToDetailString(const DateTime& dateTime) const;

    /// These read a text that begins like "20190709" and throw std::invalid_argument for any other.
    int GetYearByDateStr(std::string_view text) const;
    int GetMonthByDateStr(std::string_view text) const;
    int GetDayByDateStr(std::string_view text) const;
    DateTime GetDateTimeBy_yyyyMMddStr(std::string_view text) const;

    /// Calendar months between the two; the days do not count.
    int GetMonthDuration(std::string_view oldDate, std::string_view newDate) const;
    int GetMonthDuration(const DateTime& oldDate, const DateTime& newDate) const;
    /// Both keep the time of day.
    DateTime FirstDayOfMonth(const DateTime& dateTime) const;
    DateTime LastDayOfMonth(const DateTime& dateTime) const;
};

}  // namespace Astrolith
