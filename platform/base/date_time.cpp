/*
 * Converts between Unix seconds and calendar fields through the C library, and prints the fields
 * by a pattern. FromUnix serves both factories, which differ only in the conversion function they
 * pass. The way back uses timegm, which reads the fields as UTC even if they came from a local
 * time, so AddSeconds moves the clock reading and knows no daylight saving.
 */
#include "platform/base/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/base/format.h"

namespace platform {
namespace {

constexpr double kFirstSecond = -62135596800.0;
constexpr double kLastSecond = 253402300799.0;

DateTime FromUnix(double seconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // NaN would slip through the clamp and has no valid integer conversion, so it becomes 1970.
    seconds = std::isnan(seconds) ? 0 : std::clamp(seconds, kFirstSecond, kLastSecond);
    // Rounding before the split keeps the milliseconds below 1000: 1.9996 becomes 2 s and 0 ms.
    // The floor keeps them from being negative: -0.25 becomes second -1 and 750 ms.
    const double milliseconds = std::round(seconds * 1000);
    const double whole = std::floor(milliseconds / 1000);
    const auto moment = static_cast<std::time_t>(whole);
    std::tm fields{};
    convert(&moment, &fields);
    return {fields.tm_year + 1900,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec,
            static_cast<int>(milliseconds - whole * 1000)};
}

std::tm FieldsOf(const DateTime& time) {
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - 1900,
            .tm_isdst = -1};
}

std::optional<int> FieldOf(const DateTime& time, char letter, size_t length) {
    switch (letter) {
        case 'y':
            return length <= 2 ? time.year % 100 : time.year;
        case 'M':
            return time.month;
        case 'd':
            return time.day;
        case 'H':
            return time.hour;
        case 'h':
            // Hours 0 and 12 both give 12, and 13 gives (13 + 11) % 12 + 1 = 1.
            return (time.hour + 11) % 12 + 1;
        case 'm':
            return time.minute;
        case 's':
            return time.second;
        case 'f':
            // Keeps the leading digits of the fraction: 470 ms gives 4, 47 or 470.
            return time.millisecond / (length == 1 ? 100 : length == 2 ? 10 : 1);
        default:
            return std::nullopt;
    }
}

}  // namespace

DateTime DateTime::FromUnixUtc(double seconds) {
    return FromUnix(seconds, gmtime_r);
}

DateTime DateTime::FromUnixLocal(double seconds) {
    return FromUnix(seconds, localtime_r);
}

int64_t DateTime::ToUnixUtc() const {
    std::tm fields = FieldsOf(*this);
    return timegm(&fields);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromUnixUtc(static_cast<double>(ToUnixUtc()) + millisecond / 1000.0 + seconds);
}

int DateTime::DayOfWeek() const {
    std::tm fields = FieldsOf(*this);
    // Called for its side effect: it normalises the fields and fills in the weekday.
    timegm(&fields);
    return fields.tm_wday;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated, so "yyyy/MM" splits into "yyyy", "/" and "MM". Runs
        // that are no field are copied as they are.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        const std::optional<int> field = FieldOf(*this, run.front(), run.size());
        text += field ? ToText(*field, std::string(run.size(), '0')) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

}  // namespace platform
