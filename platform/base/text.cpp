/*
 * ASCII case folding, trimming, splitting, number parsing and conversion between UTF-8 and code
 * points, in functions that keep no state. Trim and the number parsers share one way of stripping
 * blanks, and the number parsers one strict conversion. Decoding takes code points off the front
 * of a shrinking view; encoding goes the other way, and both put U+FFFD in place of what is no
 * Unicode scalar value.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes from 0x80 up pass unchanged, so folding byte by byte cannot damage a longer UTF-8
// sequence.
char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperOf(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // In a blank text the search gives npos, which min cuts to the size. The search below then
    // gives npos too, and npos + 1 wraps to 0: an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range sets `error`, and a rest such as the "px" of "12px" leaves `end`
    // short.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsScalarValue(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

/// Takes one code point, or one malformed byte, off the front.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, two to four for a lead
    // byte. Exactly one marks a continuation byte, which cannot come first.
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    // For C3 A9 the length is 2: C3 & 0x1F is 3, and 3 << 6 | 0x29 is U+00E9.
    char32_t point = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (next & 0x3F);
    }
    // A bad tail above costs only the lead byte, so decoding resumes right behind it. From here
    // the whole sequence is consumed, and an overlong form or a surrogate yields a single U+FFFD.
    text.remove_prefix(length - 1);
    return point >= kSmallestOfLength[length] && IsScalarValue(point) ? point : kReplacement;
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerOf);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperOf);
    return result;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at every position without shortening the text, so it changes
    // nothing. Inserted text is not searched again: "aaa" with "aa" to "b" gives "ba".
    for (size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found; (found = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr char32_t kLeadOfTail[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t point : codePoints) {
        if (!IsScalarValue(point)) point = kReplacement;
        // The number of continuation bytes. U+20AC has 2, so the lead is 0xE0 | 0x2 and the
        // six-bit groups follow: E2 82 AC.
        int tail = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        text += static_cast<char>(kLeadOfTail[tail] | point >> (6 * tail));
        while (tail-- > 0) text += static_cast<char>(0x80 | (point >> (6 * tail) & 0x3F));
    }
    return text;
}

}  // namespace platform
