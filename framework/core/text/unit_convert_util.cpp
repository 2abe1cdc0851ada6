/*
 * Turns amounts into short display texts in two ways, one for numbers and one for decimal strings.
 * Both count the digits before the decimal point, let SuffixIndex choose the power of 1000,
 * shorten the number by that power and hand it to GroupWithSuffix for the commas and the suffix.
 * The numeric path divides and rounds up; the text path only cuts characters off, so its length is
 * not bound by an integer type. No state is kept apart from the constant suffix table.
 */
#include "framework/core/text/unit_convert_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/prelude.h"
#include "platform/base/format.h"

namespace Astrolith {

// The blank after "aj" belongs to the suffix.
const std::array<std::string_view, 82> UnitConvertUtil::UnitSuffixs = {
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj ", "ak", "al",
    "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az", "ba",  "bb", "bc",
    "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk", "bl", "bm", "bn", "bo", "bp", "bq", "br",  "bs", "bt",
    "bu", "bv", "bw", "bx", "by", "bz", "ca", "cb", "cc", "cd", "ce", "cf", "cg", "ch", "ci",  "cj", "ck",
    "cl", "cm", "cn", "co", "cp", "cq", "cr", "cs", "ct", "cu", "cv", "cw", "cx", "cy"};

namespace {

constexpr double GroupingThreshold = 100000;
constexpr std::size_t ShortestGroupedText = 4;

// Leaves four to six digits in front of the suffix: 7 digits give (7 - 1) / 3 - 1 = 1, "K", and 10
// digits give 2, "M". The test for fewer than 7 also keeps the unsigned subtraction from wrapping.
// Past the last suffix the index stays put and the number in front grows instead.
std::size_t SuffixIndex(std::size_t digits) {
    return digits < 7 ? 0 : std::min((digits - 1) / 3 - 1, UnitConvertUtil::UnitSuffixs.size() - 1);
}

std::size_t SignLength(std::string_view number) {
    return number.starts_with('-') ? 1 : 0;
}

std::string GroupWithSuffix(std::string number, std::size_t suffixIndex) {
    const std::size_t sign = SignLength(number);
    // Works from the right, so an insertion never shifts the positions still to come. Counting the
    // sign keeps "-123" from becoming "-,123".
    for (std::size_t end = number.size(); end > sign + 3; end -= 3) number.insert(end - 3, 1, ',');
    return number.append(UnitConvertUtil::UnitSuffixs.at(suffixIndex));
}

// Has no lower bound because both callers pass only values from GroupingThreshold up.
int CutToInt(double value) {
    return static_cast<int>(std::min<double>(value, std::numeric_limits<int>::max()));
}

std::string_view IntegerPart(std::string_view text) {
    return text.substr(0, text.find('.'));
}

}  // namespace

std::string UnitConvertUtil::ConvertUnit(int value) {
    return ConvertUnit(std::int64_t{value});
}

std::string UnitConvertUtil::ConvertUnit(std::int64_t value) {
    // A negative value counts as zero digits, so it is grouped in full without a suffix: -1234567
    // gives "-1,234,567".
    const std::size_t index = SuffixIndex(static_cast<std::size_t>(GetDigitNumber(value)));
    if (index == 0) return GroupWithSuffix(std::to_string(value), 0);

    // Single precision is part of the result: 100000001 shows as 100,000K.
    const auto divisor = static_cast<float>(std::pow(1000.0, static_cast<double>(index)));
    // 1234567 / 1000 = 1234.567 becomes 1235. Rounding up can add a digit, as 9999999 shows as
    // "10,000K".
    const float shown = std::ceil(static_cast<float>(value) / divisor);
    return GroupWithSuffix(std::to_string(static_cast<int>(shown)), index);
}

std::string UnitConvertUtil::ConvertIntUnit(double value) {
    return value >= GroupingThreshold ? ConvertUnit(CutToInt(value)) : Format("{0:f0}", value);
}

std::string UnitConvertUtil::ConvertFloatUnit(double value) {
    return value >= GroupingThreshold ? ConvertUnit(CutToInt(value)) : Format("{0:0.00}", value);
}

int UnitConvertUtil::GetDigitNumber(int value) {
    return static_cast<int>(GetDigitNumber(std::int64_t{value}));
}

std::int64_t UnitConvertUtil::GetDigitNumber(std::int64_t value) {
    std::int64_t digits = 0;
    for (; value > 0; value /= 10) ++digits;
    return digits;
}

std::string UnitStringConvertUtil::ConvertUnit(std::string_view text) {
    std::string_view number = IntegerPart(text);
    const std::size_t index = SuffixIndex(number.size() - SignLength(number));
    // Cuts whole groups of three: "1234567.8" is read as "1234567" and gives "1,234K". At least
    // four digits remain, since 3 * index is at most the digit count less 4.
    number.remove_suffix(3 * index);
    return GroupWithSuffix(std::string(number), index);
}

std::string UnitStringConvertUtil::ConvertIntUnit(std::string_view text) {
    const std::string_view number = IntegerPart(text);
    return number.size() < ShortestGroupedText ? std::string(number) : ConvertUnit(number);
}

std::string UnitStringConvertUtil::ConvertFloatUnit(std::string_view text) {
    // The decimals of the text are dropped, not rounded: "12.75" gives "12.00".
    const std::string_view number = IntegerPart(text);
    return number.size() < ShortestGroupedText ? std::string(number) + ".00" : ConvertUnit(number);
}

}  // namespace Astrolith
