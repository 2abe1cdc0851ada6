/*
 * Reads the device clock as local wall-clock dates and counts timestamps as seconds from the epoch
 * on that same wall clock. Server time is not stored as such: SetServerCurrTimestamp records how
 * far the device is ahead, and the server getters subtract that from the current device time.
 * Until it is called the offset is 0 and both clocks agree. The remaining methods split intervals
 * into parts, format dates, read day texts and do month arithmetic, and they leave the offset
 * alone.
 */
#include "framework/core/time/date_time_mgr.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/base/text.h"
#include "platform/engine/time.h"

namespace Astrolith {
namespace {

// Indexed by DayOfWeek(), so the order must stay with Sunday at 0.
constexpr const char* WeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};

struct Epoch : ProcessWide<Epoch> {
    const DateTime local = DateTime::FromUnixLocal(0);
};

// Seconds and milliseconds are carried apart: 1500 becomes second 1 of the epoch with 500 in the
// millisecond field.
DateTime LocalTimeAt(std::int64_t unixMilliseconds) {
    const std::int64_t wholeSeconds = unixMilliseconds / 1000;
    DateTime time = DateTime::FromUnixLocal(static_cast<double>(wholeSeconds));
    time.millisecond = static_cast<int>(unixMilliseconds % 1000);
    return time;
}

/// Between two readings of one wall clock, which is what treating both as UTC gives.
std::int64_t SecondsSinceEpoch(const DateTime& time) {
    return time.ToUnixUtc() - DateTimeMgr::StartTimestampDT().ToUnixUtc();
}

/// Timestamps come from the server, so an absurd one wraps around instead of overflowing.
std::int64_t Difference(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

[[noreturn]] void ThrowBadDayText(std::string_view text) {
    throw std::invalid_argument(Format("\"{0}\" is not a day", text));
}

int FieldOfDayText(std::string_view text, std::size_t start, std::size_t length) {
    // Checked before substr, which would throw std::out_of_range for a start past the end, so that
    // a short text gives the same exception as a malformed one. Characters after the field are not
    // looked at.
    if (text.size() < start + length) ThrowBadDayText(text);
    const std::optional<int> field = ParseInt(text.substr(start, length));
    if (!field) ThrowBadDayText(text);
    return *field;
}

// Leap years are taken into account: February 2024 gives 29. The month must be from 1 to 12.
int DaysInMonth(const DateTime& date) {
    const auto lastDay = std::chrono::year(date.year) / date.month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

// Splits the interval with the clock's own method and pads the parts by the pattern: 3725 seconds
// become 1, 2 and 5, shown as "01:02:05".
std::string HMSText(const DateTimeMgr& clock, std::string_view pattern, std::int64_t interval) {
    int hour = 0, minute = 0, second = 0;
    clock.GetIntervalHMS(interval, hour, minute, second);
    return Format(pattern, hour, minute, second);
}

// Like HMSText, but the minutes are not carried into hours: 3725 seconds give "62:05".
std::string MSText(const DateTimeMgr& clock, std::string_view pattern, std::int64_t interval) {
    int minute = 0, second = 0;
    clock.GetIntervalMS(interval, minute, second);
    return Format(pattern, minute, second);
}

}  // namespace

const DateTime& DateTimeMgr::StartTimestampDT() {
    return Epoch::Get().local;
}

std::int64_t DateTimeMgr::GetCurrTimestamp() const {
    return SecondsSinceEpoch(GetCurrDateTime());
}

std::string DateTimeMgr::GetCurrTimestampInfo() const {
    return ToText(GetCurrTimestamp());
}

DateTime DateTimeMgr::GetCurrDateTime() const {
    return LocalTimeAt(DeviceClock::UnixMilliseconds());
}

int DateTimeMgr::GetCurrTimeZone() const {
    const std::int64_t now = DeviceClock::UnixMilliseconds();
    // Reading the local time as if it were UTC and taking away the real UTC seconds leaves the
    // zone's offset. Both sides use the same reading of the clock, so no tick can fall between
    // them. The division drops part hours: 19800 seconds, which is 5:30, gives 5.
    return static_cast<int>((LocalTimeAt(now).ToUnixUtc() - now / 1000) / 3600);
}

std::string DateTimeMgr::GetMSMTimeUID() const {
    // One reading supplies all three fields, so they belong to the same moment.
    const DateTime now = GetCurrDateTime();
    return Format("{0}{1}{2}", now.minute, now.second, now.millisecond);
}

void DateTimeMgr::SetServerCurrTimestamp(std::int64_t serverNow) {
    // With the device at 1000 and the server at 940 the offset is 60; ten device seconds later the
    // server time is 1010 - 60 = 950.
    ServerTimeOffset = static_cast<int>(Difference(GetCurrTimestamp(), serverNow));
}

std::int64_t DateTimeMgr::GetServerCurrTimestamp() const {
    return GetCurrTimestamp() - ServerTimeOffset;
}

DateTime DateTimeMgr::GetServerCurrDateTime() const {
    return GetDateTime(GetServerCurrTimestamp());
}

// The reverse of SecondsSinceEpoch: it counts on from the same local epoch, so no further zone
// conversion belongs here.
DateTime DateTimeMgr::GetDateTime(std::int64_t timestamp) const {
    return StartTimestampDT().AddSeconds(static_cast<double>(timestamp));
}

double DateTimeMgr::GetTimeStamp(const DateTime& dateTime) const {
    return GetTimeStampInMilliSecond(dateTime) / 1000;
}

double DateTimeMgr::GetTimeStampInMilliSecond(const DateTime& dateTime) const {
    // The millisecond field is added separately because the count of seconds is whole.
    // GetTimeStamp divides this sum as a double and so keeps the fraction: 1500 gives 1.5.
    return static_cast<double>(SecondsSinceEpoch(dateTime) * 1000 + dateTime.millisecond);
}

float DateTimeMgr::Millisecond2Second(std::uint32_t milliseconds) const {
    return static_cast<float>(milliseconds) / 1000;
}

std::int64_t DateTimeMgr::GetCurrTimeInterval(std::int64_t timestamp) const {
    return Difference(timestamp, GetCurrTimestamp());
}

std::int64_t DateTimeMgr::GetServerCurrTimeInterval(std::int64_t timestamp) const {
    return Difference(timestamp, GetServerCurrTimestamp());
}

int DateTimeMgr::GetInteralDay(std::int64_t timestamp) const {
    // The conversion to float comes before the division, which would otherwise drop the part day
    // that ceil has to see. One second ahead gives 1 and 86401 seconds give 2, while a timestamp
    // passed less than a day ago gives 0.
    return TruncateToInt(std::ceil(static_cast<float>(GetServerCurrTimeInterval(timestamp)) / 86400));
}

void DateTimeMgr::GetIntervalHMS(std::int64_t interval, int& hour, int& minute, int& second) const {
    GetIntervalMS(interval, minute, second);
    // At this point minute still holds the total minutes, so the hour must be taken before the
    // remainder: 62 gives hour 1 and minute 2.
    hour = minute / 60;
    minute %= 60;
}

// Division truncates toward zero, so a negative interval gives parts that are negative or zero:
// -65 becomes -1 and -5.
void DateTimeMgr::GetIntervalMS(std::int64_t interval, int& minute, int& second) const {
    minute = static_cast<int>(interval / 60);
    second = static_cast<int>(interval % 60);
}

std::string DateTimeMgr::GetIntervalHMSTextEn(std::int64_t interval) const {
    return HMSText(*this, "{0:00}:{1:00}:{2:00}", interval);
}

std::string DateTimeMgr::GetIntervalHMSTextCn(std::int64_t interval) const {
    return HMSText(*this, "{0:00}：{1:00}：{2:00}", interval);
}

std::string DateTimeMgr::GetIntervalMSTextEn(std::int64_t interval) const {
    return MSText(*this, "{0:00}:{1:00}", interval);
}

std::string DateTimeMgr::GetIntervalMSTextCn(std::int64_t interval) const {
    return MSText(*this, "{0:00}：{1:00}", interval);
}

std::string DateTimeMgr::DateTimeToSimpleString(const DateTime& dateTime) const {
    return dateTime.ToString("yyyy/MM/dd");
}

// Takes a timestamp, not an interval, in spite of the name.
std::string DateTimeMgr::GetIntervalDateSimpleString(std::int64_t timestamp) const {
    return DateTimeToSimpleString(GetDateTime(timestamp));
}

std::string DateTimeMgr::DateTimeToMMdd(const DateTime& dateTime) const {
    return dateTime.ToString("MM/dd");
}

// GetDateTimeBy_yyyyMMddStr reads this form back, without the time of day.
std::string DateTimeMgr::DateTimeToYYYYMMDD(const DateTime& dateTime) const {
    return dateTime.ToString("yyyyMMdd");
}

std::string DateTimeMgr::DateTimeToString(const DateTime& dateTime) const {
    return dateTime.ToString("yyyy/MM/dd HH:mm:ss");
}

std::string DateTimeMgr::TimestampToString(std::int64_t timestamp) const {
    return DateTimeToString(GetDateTime(timestamp));
}

std::string DateTimeMgr::DateTimeToDetailString(const DateTime& dateTime) const {
    // Four digits of the fraction, of which the clock knows three.
    return dateTime.ToString("yyyy/MM/dd HH:mm:ss:fff0 ") + WeekdayNames[dateTime.DayOfWeek()];
}

// The year is in characters 0 to 3, the month in 4 and 5, the day in 6 and 7. Each getter needs
// the text only up to the end of its own field and does not check the range, so a month of 13 is
// returned as it stands.
int DateTimeMgr::GetYearByDateStr(std::string_view text) const {
    return FieldOfDayText(text, 0, 4);
}

int DateTimeMgr::GetMonthByDateStr(std::string_view text) const {
    return FieldOfDayText(text, 4, 2);
}

int DateTimeMgr::GetDayByDateStr(std::string_view text) const {
    return FieldOfDayText(text, 6, 2);
}

DateTime DateTimeMgr::GetDateTimeBy_yyyyMMddStr(std::string_view text) const {
    const DateTime date{GetYearByDateStr(text), GetMonthByDateStr(text), GetDayByDateStr(text)};
    // The month is checked before DaysInMonth, which needs a valid one. "20230229" has readable
    // fields but fails here, as that February has 28 days.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date)) {
        ThrowBadDayText(text);
    }
    return date;
}

// Reads only the first six characters of each text, so "201907" is enough.
int DateTimeMgr::GetMonthDuration(std::string_view oldDate, std::string_view newDate) const {
    return GetMonthDuration(DateTime{GetYearByDateStr(oldDate), GetMonthByDateStr(oldDate)},
                            DateTime{GetYearByDateStr(newDate), GetMonthByDateStr(newDate)});
}

int DateTimeMgr::GetMonthDuration(const DateTime& oldDate, const DateTime& newDate) const {
    // From November 2018 to February 2019 this is 1 * 12 + (2 - 11) = 3. The result is negative
    // when newDate lies in an earlier month.
    return (newDate.year - oldDate.year) * 12 + (newDate.month - oldDate.month);
}

DateTime DateTimeMgr::FirstDayOfMonth(const DateTime& dateTime) const {
    DateTime first = dateTime;
    first.day = 1;
    return first;
}

DateTime DateTimeMgr::LastDayOfMonth(const DateTime& dateTime) const {
    DateTime last = dateTime;
    // Uses the year as well as the month of the given date, so a day in February moves to the 28th
    // or the 29th.
    last.day = DaysInMonth(dateTime);
    return last;
}

}  // namespace Astrolith
