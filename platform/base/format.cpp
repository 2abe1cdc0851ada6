/*
 * Fills patterns and writes numbers by working on decimal digits. FormatList splits a pattern into
 * plain text and fields, and the stored type of each argument picks its path through TextOf. A
 * styled number becomes a Decimal, its style a Layout, and Fixed joins the two; a real without a
 * style goes through General. A bad pattern or style throws std::invalid_argument.
 */
#include "platform/base/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 20;

/// A number as 0.digits times ten to the power of `point`, so that rounding works on what a person would
/// read.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    // 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
    int point = 0;

    static Decimal OfInteger(const std::string& text) {
        const bool isNegative = text.starts_with('-');
        const std::string digits = text.substr(isNegative ? 1 : 0);
        return {isNegative, digits, static_cast<int>(digits.size())};
    }

    // Rounding to `precision` significant digits first hides the binary tail: 2.675 is stored
    // slightly low, yet gives 2.68 under "f2". The precision must be at least 2, or the text has
    // no decimal point to skip.
    static Decimal OfReal(double value, int precision) {
        const std::string text = fmt::format("{:.{}e}", std::fabs(value), precision - 1);
        const size_t exponent = text.find('e');
        return {value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
    }

    // Positions outside the stored digits read as '0', which pads a number on both sides.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
    // Fixed asks after rounding, so that -0.001 under "f2" gives 0.00 without a minus.
    std::string Sign() const { return isNegative && !IsZero() ? "-" : ""; }

    // Rounds the magnitude, so halves go away from zero. For 9.996 and two decimals, `kept` is 3,
    // the 6 rounds up, the nines drop off, and "1" with point 2 is left: 10.00.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp(kept, 0, static_cast<int>(digits.size())));
        if (!roundsUp) return;
        while (digits.ends_with('9')) digits.pop_back();
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

std::string Fixed(Decimal number, const Layout& layout) {
    number.RoundTo(layout.maxDecimals);
    std::string text = number.Sign();
    // Zero counts as having no whole digits, so "#.##" writes nothing for it and "0.##" writes 0.
    // Grouping 1234567 puts commas after the digits at `left` 7 and 4.
    for (int left = std::max(number.IsZero() ? 0 : number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        if (layout.isGrouped && left > 1 && left % 3 == 1) text += ',';
    }
    // Trailing zeros go until the required count is left: 1.5 stays 1.5 under "0.##" but is 1.50
    // under "0.00".
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.DigitAt(number.point + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string General(Decimal number, int precision) {
    const int exponent = number.point - 1;
    // The smallest plain exponent, -4, puts three zeros after the point, so precision + 4 decimals
    // cut off no digit.
    if (exponent > -5 && exponent < precision) return Fixed(number, {.maxDecimals = precision + 4});
    number.point = 1;
    return fmt::format("{}E{:+03}", Fixed(number, {.maxDecimals = precision}), exponent);
}

int CountOf(std::string_view style, int fallback) {
    return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, 99);
}

// The style must not be empty. "#,##0.0#" asks for at least one whole digit, one or two decimals,
// and grouping.
Layout LayoutOf(std::string_view style) {
    const int letter = std::tolower(static_cast<unsigned char>(style.front()));
    if (letter == 'f' || letter == 'n') return {1, CountOf(style, 2), CountOf(style, 2), letter == 'n'};
    if (letter == 'd') return {.minWhole = std::max(1, CountOf(style, 1))};
    if (style.find_first_not_of("0#,.") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("Unknown number style \"{}\"", style));
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    // Without a '.', `whole` is the entire style, and the min keeps substr from starting past the
    // end and throwing.
    const std::string_view fraction = style.substr(std::min(style.size(), whole.size() + 1));
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return {zeros(whole), zeros(fraction), static_cast<int>(fraction.size()), Contains(whole, ",")};
}

std::string Styled(const Decimal& number, int precision, std::string_view style) {
    return style.empty() ? General(number, precision) : Fixed(number, LayoutOf(style));
}

template <class T>
std::string TextOf(const T& value, std::string_view style) {
    if constexpr (std::is_integral_v<T>) {
        if (style.starts_with('x')) return fmt::format("{:0{}x}", value, CountOf(style, 1));
        if (style.starts_with('X')) return fmt::format("{:0{}X}", value, CountOf(style, 1));
        if (style.empty()) return std::to_string(value);
        return Styled(Decimal::OfInteger(std::to_string(value)), kIntegerDigits, style);
    } else if constexpr (std::is_floating_point_v<T>) {
        // These have no exponent for OfReal to split off, so they are answered first, whatever the
        // style.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
        const int precision = std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
        return Styled(Decimal::OfReal(value, precision), precision, style);
    } else {
        return std::string(value);
    }
}

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
    return std::visit([style](const auto& value) { return TextOf(value, style); }, value_);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[at++];
        } else if (rest.front() != '{') {
            text += rest.front();
        } else {
            const size_t close = rest.find('}');
            // substr stops at the end of the text, so an unclosed field gets this far and is
            // rejected below. "{1:f2}" gives index 1 and style "f2".
            const std::string_view field = rest.substr(1, close - 1);
            const size_t colon = std::min(field.find(':'), field.size());
            const int index = ParseInt(field.substr(0, colon)).value_or(-1);
            if (close == std::string_view::npos || index < 0 || index >= std::ssize(args)) {
                throw std::invalid_argument(fmt::format("Bad field in the pattern \"{}\"", pattern));
            }
            text += args.begin()[index].ToString(field.substr(std::min(colon + 1, field.size())));
            at += close;
        }
    }
    return text;
}

double WidenDecimal(float value) {
    char text[32];
    double widened = value;
    // Without a precision, to_chars writes the fewest digits that read back as the same float.
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), value).ptr, widened);
    return widened;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let NaN through to an undefined cast, so it is tested first. 3e9 gives
    // 2147483647, and -2.7 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace platform
