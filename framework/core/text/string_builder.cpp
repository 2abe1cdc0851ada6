/*
 * Appends numbers and formatted text to a caller's string. A format is cut into literal text and
 * placeholders; a placeholder's style is read into a NumberStyle, and ArgumentWriter then picks
 * the Concat overload that suits the argument's type. Whole numbers end in AppendDigits, while
 * floats are rounded and padded on their exact decimal digits. Text already in the string stays
 * untouched, since the work starts at its old end.
 */
#include "framework/core/text/string_builder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Astrolith {
namespace {

using Extensions = StringBuilderExtensions;

// Counts the digits, appends that many pad characters or more, then overwrites them from the
// right. 255 in base 16 with a padding of 4 appends "0000" and ends as "00FF".
void AppendDigits(std::string& sb, std::uint64_t value, unsigned padAmount, char padChar, unsigned base) {
    if (base < 2 || base > Extensions::ms_digits.size()) throw std::out_of_range("unsupported number base");

    // Starting at 1 makes a zero print as one digit.
    unsigned digits = 1;
    for (std::uint64_t rest = value / base; rest > 0; rest /= base) ++digits;
    sb.append(std::max(padAmount, digits), padChar);
    for (auto place = sb.rbegin(); digits > 0; --digits, value /= base) {
        *place++ = Extensions::ms_digits[value % base];
    }
}

struct NumberStyle {
    unsigned padding = 0;
    unsigned base = 10;
    unsigned decimals = Extensions::ms_default_decimal_places;
};

bool Take(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

unsigned TakeZeros(std::string_view& text) {
    unsigned count = 0;
    while (Take(text, '0')) ++count;
    return count;
}

/// Reads what follows a placeholder's argument digit.
NumberStyle ReadStyle(std::string_view text) {
    NumberStyle style;
    if (!Take(text, ':')) return style;
    // The number of zeros is the minimum width: "000" gives 3, and "0.00" gives 1 here and 2
    // decimals below. Without a point, the default number of decimals stays.
    style.padding = TakeZeros(text);
    if (Take(text, 'X')) {
        style.base = 16;
        // A single digit is read as the width, so X4 pads to four places.
        if (!text.empty() && text[0] >= '0' && text[0] <= '9') style.padding = unsigned(text[0] - '0');
    } else if (Take(text, '.')) {
        style.decimals = TakeZeros(text);
    }
    return style;
}

struct ArgumentWriter {
    std::string& sb;
    NumberStyle style;

    void operator()(std::string_view text) const { sb.append(text); }
    void operator()(float value) const { Extensions::Concat(sb, value, style.decimals, style.padding); }
    // Takes the int and unsigned arguments; text and floats match the exact overloads above.
    void operator()(auto whole) const { Extensions::Concat(sb, whole, style.padding, '0', style.base); }
};

}  // namespace

std::string StringBuilderGCUtil::GetStringBuilder(std::size_t capacity) {
    std::string sb;
    sb.reserve(capacity);
    return sb;
}

std::string& StringBuilderExtensions::Concat(std::string& sb, unsigned uint_val, unsigned pad_amount,
                                             char pad_char, unsigned base_val) {
    AppendDigits(sb, uint_val, pad_amount, pad_char, base_val);
    return sb;
}

std::string& StringBuilderExtensions::Concat(std::string& sb, int int_val, unsigned pad_amount, char pad_char,
                                             unsigned base_val) {
    // The sign goes in before the padding, so -5 with a padding of 3 gives "-005".
    if (int_val < 0) sb += '-';
    const auto bits = static_cast<unsigned>(int_val);
    // Negating as unsigned keeps the smallest int valid: it gives 2147483648, which an int cannot
    // hold.
    return Concat(sb, int_val < 0 ? 0u - bits : bits, pad_amount, pad_char, base_val);
}

std::string& StringBuilderExtensions::Concat(std::string& sb, float float_val, unsigned decimal_places,
                                             unsigned pad_amount, char pad_char) {
    if (std::isnan(float_val)) return sb += "NaN";
    if (std::isinf(float_val)) return sb += float_val < 0 ? "-Infinity" : "Infinity";

    // Every float is a short decimal fraction: up to 39 digits before the point and 149 after it. Its
    // exact digits are cut, rounded and padded here, so that neither the size of the value nor the number
    // of places can spoil them.
    constexpr int kExactPlaces = 149;
    // Room for the longest whole part, the point and all the places, so the conversion cannot run
    // out of space.
    std::array<char, 40 + 1 + kExactPlaces> exact{};
    const char* const end = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(float_val),
                                          std::chars_format::fixed, kExactPlaces)
                                .ptr;
    const std::string_view digits(exact.data(), static_cast<std::size_t>(end - exact.data()));
    const std::size_t point = digits.find('.');
    const std::string_view fraction = digits.substr(point + 1);

    const std::size_t start = sb.size();
    const std::size_t kept = std::min<std::size_t>(decimal_places, fraction.size());
    // Places beyond the exact digits are filled with zeros. The point is left out for now so that
    // a carry can run straight through.
    sb.append(digits.substr(0, point)).append(fraction.substr(0, kept)).append(decimal_places - kept, '0');
    // The digits are exact, so the first one cut off decides alone. The size check also guards the
    // index when nothing was cut.
    if (kept < fraction.size() && fraction[kept] >= '5') {
        auto digit = sb.rbegin();
        // Nines turn to zeros until a digit can take the carry, but not past `start`, where the
        // caller's text ends. 9.996 with 2 places is "999", becomes "000", gains a leading 1 and
        // ends as "10.00".
        for (; digit != sb.rend() - static_cast<std::ptrdiff_t>(start) && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == sb.rend() - static_cast<std::ptrdiff_t>(start)) {
            sb.insert(start, 1, '1');
        } else {
            ++*digit;
        }
    }

    // Tested after rounding and before the point goes in, so -0.001 with 2 places prints "0.00"
    // without a minus.
    const bool isZero = sb.find_first_not_of('0', start) == std::string::npos;
    const std::size_t wholeDigits = sb.size() - start - decimal_places;
    if (decimal_places > 0) sb.insert(sb.size() - decimal_places, 1, '.');
    // Padding comes before the sign, which then lands in front of it: -3.5 with 2 places and a
    // padding of 3 gives "-003.50".
    if (wholeDigits < pad_amount) sb.insert(start, pad_amount - wholeDigits, pad_char);
    if (float_val < 0 && !isZero) sb.insert(start, 1, '-');
    return sb;
}

std::string& StringBuilderExtensions::AppendFormatted(std::string& sb, std::string_view format,
                                                      std::initializer_list<Argument> args) {
    for (std::size_t open = format.find('{'); open != std::string_view::npos; open = format.find('{')) {
        sb.append(format.substr(0, open));
        format.remove_prefix(open + 1);
        if (Take(format, '{')) {
            sb += '{';
            continue;
        }

        const std::string_view placeholder = format.substr(0, format.find('}'));
        // Without a closing brace the placeholder runs to the end of the text, and the minimum
        // keeps the cut within it.
        format.remove_prefix(std::min(placeholder.size() + 1, format.size()));
        if (placeholder.empty()) continue;
        // A character below '0' wraps to a huge index, so the one comparison rejects it too. Such
        // a placeholder adds nothing.
        const auto index = static_cast<std::size_t>(placeholder[0] - '0');
        if (index < args.size()) {
            std::visit(ArgumentWriter{sb, ReadStyle(placeholder.substr(1))}, args.begin()[index]);
        }
    }
    return sb.append(format);
}

}  // namespace Astrolith
