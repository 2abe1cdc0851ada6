#include "framework/core/text/string_builder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Astrolith {
namespace {

using Extensions = StringBuilderExtensions;

void AppendDigits(std::string& sb, std::uint64_t value, unsigned padAmount, char padChar, unsigned base) {
    if (base < 2 || base > Extensions::ms_digits.size()) throw std::out_of_range("unsupported number base");

    unsigned digits = 1;
    for (std::uint64_t rest = value / base; rest > 0; rest /= base) ++digits;
    sb.append(std::max(padAmount, digits), padChar);
    for (auto place = sb.rbegin(); digits > 0; --digits, value /= base) {
        *place++ = Extensions::ms_digits[value % base];
    }
}

/// Saturates, so that no float is out of range.
std::uint64_t CutToWhole(float magnitude) {
    return magnitude < 0x1p64f ? static_cast<std::uint64_t>(magnitude) : UINT64_MAX;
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
    style.padding = TakeZeros(text);
    if (Take(text, 'X')) {
        style.base = 16;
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
    if (int_val < 0) sb += '-';
    const auto bits = static_cast<unsigned>(int_val);
    return Concat(sb, int_val < 0 ? 0u - bits : bits, pad_amount, pad_char, base_val);
}

std::string& StringBuilderExtensions::Concat(std::string& sb, float float_val, unsigned decimal_places,
                                             unsigned pad_amount, char pad_char) {
    const float magnitude = std::fabs(float_val);
    float scaledFraction = magnitude - std::trunc(magnitude);
    float unit = 1;
    for (unsigned place = 0; place < decimal_places; ++place) {
        scaledFraction *= 10;
        unit *= 10;
    }

    std::uint64_t whole = CutToWhole(magnitude);
    std::uint64_t fraction = CutToWhole(scaledFraction + 0.5f);
    if (fraction >= CutToWhole(unit)) {
        ++whole;
        fraction = 0;
    }

    if (float_val < 0 && (whole != 0 || fraction != 0)) sb += '-';
    AppendDigits(sb, whole, pad_amount, pad_char, 10);
    if (decimal_places > 0) AppendDigits(sb += '.', fraction, decimal_places, '0', 10);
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
        format.remove_prefix(std::min(placeholder.size() + 1, format.size()));
        if (placeholder.empty()) continue;
        const auto index = static_cast<std::size_t>(placeholder[0] - '0');
        if (index < args.size()) {
            std::visit(ArgumentWriter{sb, ReadStyle(placeholder.substr(1))}, args.begin()[index]);
        }
    }
    return sb.append(format);
}

}  // namespace Astrolith
