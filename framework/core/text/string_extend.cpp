/*
 * Splits bracketed configuration text into items, groups and dictionaries, and converts text to
 * numbers. The group splitters share SplitGroups, which hands its pieces to SplitOneArray for
 * trimming. Number conversions do not throw on bad input but give 0, and the narrower whole types
 * all go through ToWhole; malformed dictionaries do throw.
 */
#include "framework/core/text/string_extend.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/text.h"

namespace Astrolith {
namespace {

// "[1,2][3,4]" loses its first character, is split at "[" into "1,2]" and "3,4]", and gives the
// groups 1, 2 and 3, 4. The first character is dropped unchecked, so the text has to start with
// the opening bracket.
std::vector<SplitUtil::Items> SplitGroups(std::string_view text, char opening, std::string_view closing) {
    std::vector<SplitUtil::Items> groups;
    if (text.empty()) return groups;
    for (const std::string& group : Split(text.substr(1), opening)) {
        groups.push_back(SplitUtil::SplitOneArray(ReplaceAll(group, closing, "")));
    }
    return groups;
}

// Parses with 64 bits and then checks the range, so a value that does not fit becomes 0 instead of
// being cut: "300" as a byte gives 0.
template <class T>
T ToWhole(std::string_view text) {
    const std::int64_t value = ParseLong(text).value_or(0);
    return std::in_range<T>(value) ? static_cast<T>(value) : 0;
}

}  // namespace

SplitUtil::Items SplitUtil::SplitOneArray(std::string_view parserStr) {
    // Brackets are removed wherever they stand, so "[1, 2]" and "1, 2" give the same items.
    Items items = Split(ReplaceAll(ReplaceAll(parserStr, "[", ""), "]", ""), ',');
    for (std::string& item : items) item = Trim(item);
    return items;
}

std::vector<SplitUtil::Items> SplitUtil::SplitTwoArray(std::string_view parserStr) {
    return SplitGroups(parserStr, '[', "]");
}

std::vector<SplitUtil::Items> SplitUtil::SplitDictionaryTwoArray(std::string_view parserStr) {
    return SplitGroups(parserStr, '{', "}");
}

SplitUtil::Dictionary SplitUtil::SplitDictionary(std::string_view parserStr) {
    Dictionary dictionary;
    for (const Items& group : SplitDictionaryTwoArray(parserStr)) {
        // A group needs a key and a value; further items are ignored. A repeated key is an error
        // and does not replace the earlier value.
        if (group.size() < 2 || dictionary.Contains(group[0])) {
            throw std::invalid_argument(Format("\"{0}\" is not a dictionary", parserStr));
        }
        dictionary.Set(group[0], group[1]);
    }
    return dictionary;
}

float StringExtend::ToFloat(std::string_view str) {
    const double value = ToDouble(str);
    // Too large a value would not survive the cast, so "1e39" gives 0. NaN fails the comparison
    // and gives 0 as well.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

double StringExtend::ToDouble(std::string_view str) {
    return ParseDouble(str).value_or(0);
}

std::uint8_t StringExtend::ToByte(std::string_view str) {
    return ToWhole<std::uint8_t>(str);
}

std::int8_t StringExtend::ToSByte(std::string_view str) {
    return ToWhole<std::int8_t>(str);
}

std::int16_t StringExtend::ToShort(std::string_view str) {
    return ToWhole<std::int16_t>(str);
}

std::uint16_t StringExtend::ToUShort(std::string_view str) {
    return ToWhole<std::uint16_t>(str);
}

int StringExtend::ToInt(std::string_view str) {
    return ToWhole<int>(str);
}

std::uint32_t StringExtend::ToUInt(std::string_view str) {
    return ToWhole<std::uint32_t>(str);
}

std::int64_t StringExtend::ToLong(std::string_view str) {
    return ToWhole<std::int64_t>(str);
}

// Parsed apart from ToWhole, whose signed 64 bits end at 9223372036854775807, half of this type's
// range.
std::uint64_t StringExtend::ToULong(std::string_view str) {
    const std::string number = Trim(str);
    const char* const end = number.data() + number.size();
    std::uint64_t value = 0;
    // from_chars does not accept a leading plus, so it is skipped by hand.
    const auto [stop, error] = std::from_chars(number.data() + (number.starts_with('+') ? 1 : 0), end, value);
    // The whole text has to be used up: "12a" gives 0, and so does "-1", as an unsigned parse
    // takes no minus.
    return error == std::errc() && stop == end ? value : 0;
}

Arg StringExtend::ToValueByType(std::string_view str, std::string_view type) {
    if (type == "float") return ToFloat(str);
    if (type == "double") return ToDouble(str);
    if (type == "byte") return ToByte(str);
    if (type == "sbyte") return ToSByte(str);
    if (type == "short") return ToShort(str);
    if (type == "ushort") return ToUShort(str);
    if (type == "int") return ToInt(str);
    if (type == "uint") return ToUInt(str);
    if (type == "long") return ToLong(str);
    if (type == "ulong") return ToULong(str);
    if (type == "bool") return ToBool(str);
    if (type == "string") return std::string(str);
    // Type names are compared with case; one that is not listed gives an empty-initialised Arg.
    return {};
}

}  // namespace Astrolith
