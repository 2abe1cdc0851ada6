#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Astrolith {

/// The display text of amounts: plain below 100000, then grouped ("123,456"), and from seven digits on
/// scaled by a power of 1000, rounded up and given a suffix ("1,235K").
struct UnitConvertUtil {
    static const std::array<std::string_view, 82> UnitSuffixs;

    static std::string ConvertUnit(int value);
    static std::string ConvertUnit(std::int64_t value);
    /// No decimals below 100000. Larger values are cut to a 32-bit integer first.
    static std::string ConvertIntUnit(double value);
    /// Two decimals below 100000; from there on like ConvertIntUnit.
    static std::string ConvertFloatUnit(double value);

    /// Decimal digits of the value; 0 below 1.
    static int GetDigitNumber(int value);
    static std::int64_t GetDigitNumber(std::int64_t value);
};

/// The same abbreviation for decimal texts of any length. It truncates instead of rounding up.
struct UnitStringConvertUtil {
    static std::string ConvertUnit(std::string_view text);
    static std::string ConvertIntUnit(std::string_view text);
    static std::string ConvertFloatUnit(std::string_view text);
};

}  // namespace Astrolith
