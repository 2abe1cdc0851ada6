#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// A reading of a calendar and a wall clock. It does not know its time zone.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Moments outside the years 1 to 9999 are clamped.
    static DateTime FromUnixUtc(double seconds);
    static DateTime FromUnixLocal(double seconds);

    /// Fields beyond their range carry over, so day 32 is in the next month.
    int64_t ToUnixUtc() const;

    DateTime AddSeconds(double seconds) const;

    /// 0 for Sunday.
    int DayOfWeek() const;

    /// Runs of y, M, d, H (24 hours), h (12 hours), m, s and f are fields, padded to the run's length.
    std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace platform
