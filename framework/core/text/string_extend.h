#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/ordered_map.h"

namespace Astrolith {

struct SplitConst {
    static constexpr char DefaultText = '=';
    static constexpr char VerticalBar = '|';
    static constexpr char Semicolon = ';';
};

/// Reads the bracketed lists of table cells. Every item is trimmed of white space.
struct SplitUtil {
    using Items = std::vector<std::string>;
    using Dictionary = OrderedMap<std::string, std::string>;

    /// "[a, b, c]"
    static Items SplitOneArray(std::string_view parserStr);
    /// "[a,b][c,d]". A comma between two groups adds an empty item to the first.
    static std::vector<Items> SplitTwoArray(std::string_view parserStr);
    /// "{a,1}{b,2}"
    static std::vector<Items> SplitDictionaryTwoArray(std::string_view parserStr);
    /// "{a,1}{b,2}". Throws std::invalid_argument for a group without a value and for a repeated key.
    static Dictionary SplitDictionary(std::string_view parserStr);
};

/// Lenient conversions: a text that is no such number, or is out of range, gives 0.
struct StringExtend {
    static constexpr std::string_view BoolTrueStr1 = "true";
    static constexpr std::string_view BoolTrueStr2 = "TRUE";

    static float ToFloat(std::string_view str);
    static double ToDouble(std::string_view str);
    static std::uint8_t ToByte(std::string_view str);
    static std::int8_t ToSByte(std::string_view str);
    static std::int16_t ToShort(std::string_view str);
    static std::uint16_t ToUShort(std::string_view str);
    static int ToInt(std::string_view str);
    static std::uint32_t ToUInt(std::string_view str);
    static std::int64_t ToLong(std::string_view str);
    static std::uint64_t ToULong(std::string_view str);
    static bool ToBool(std::string_view str) { return str == BoolTrueStr1 || str == BoolTrueStr2; }

    /// `type` is "float", "ushort", "bool", "string" and so on, in lower case; any other gives an empty
    /// result.
    static Arg ToValueByType(std::string_view str, std::string_view type);

    static SplitUtil::Items ToSplitOneArray(std::string_view str) { return SplitUtil::SplitOneArray(str); }
    static std::vector<SplitUtil::Items> ToSplitTwoArray(std::string_view str) {
        return SplitUtil::SplitTwoArray(str);
    }
    static SplitUtil::Dictionary ToDictionary(std::string_view str) {
        return SplitUtil::SplitDictionary(str);
    }
};

/// An enumeration describes its members with a function beside it:
///
///     inline EnumDescriptions<Prize> DescriptionsOf(Prize) { return {{Prize::Coin, "Coins"}}; }
template <class Enum>
using EnumDescriptions = OrderedMap<Enum, std::string>;

struct EnumExtend {
    /// Empty for a member without a description.
    template <class Enum>
    static std::string GetEnumDescription(Enum value) {
        if constexpr (requires { DescriptionsOf(value); }) return DescriptionsOf(value).GetOr(value);
        return {};
    }
};

}  // namespace Astrolith
