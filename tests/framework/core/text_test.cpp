#include <gmock/gmock.h>

#include <climits>
#include <limits>

#include "framework/core/scene/color_util.h"
#include "framework/core/text/string_builder.h"
#include "framework/core/text/string_extend.h"
#include "framework/core/text/unit_convert_util.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;

TEST(Amounts, AreGroupedFromSixDigitsAndAbbreviatedUpwardsFromSeven) {
    const std::pair<double, const char*> cases[] = {{0, "0"},
                                                    {99999, "99999"},
                                                    {99999.6, "100000"},
                                                    {100000, "100,000"},
                                                    {999999, "999,999"},
                                                    {1000000, "1,000K"},
                                                    {1000001, "1,001K"},
                                                    {9999999, "10,000K"},
                                                    {100000001, "100,000K"},
                                                    {999999999, "1,000,000K"},
                                                    {1234567890, "1,235M"},
                                                    {5e12, "2,148M"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(UnitConvertUtil::ConvertIntUnit(value), text);

    EXPECT_EQ(UnitConvertUtil::ConvertFloatUnit(99999.9), "99999.90");
    EXPECT_EQ(UnitConvertUtil::ConvertFloatUnit(123456.7), "123,456");
    EXPECT_EQ(UnitConvertUtil::ConvertUnit(std::int64_t{1234567890123}), "1,235B");
    EXPECT_EQ(UnitConvertUtil::ConvertUnit(INT64_MAX), "9,224aa");
    EXPECT_EQ(UnitConvertUtil::ConvertUnit(-123456), "-123,456");
}

TEST(Amounts, GivenAsTextAreTruncated) {
    EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("1234567.89"), "1,234K");
    EXPECT_EQ(UnitStringConvertUtil::ConvertUnit("-123456"), "-123,456");
    EXPECT_EQ(UnitStringConvertUtil::ConvertUnit(std::string(46, '1')), "1,111aj ");
    EXPECT_THAT(UnitStringConvertUtil::ConvertUnit(std::string(300, '1')),
                testing::MatchesRegex("(111,){18}111cy"));
    EXPECT_EQ(UnitStringConvertUtil::ConvertFloatUnit("12.5"), "12.00");
    EXPECT_EQ(UnitStringConvertUtil::ConvertFloatUnit("12345.67"), "12,345");
}

std::string Concat(auto... args) {
    std::string sb;
    return StringBuilderExtensions::Concat(sb, args...);
}

TEST(StringBuilder, WritesNumbers) {
    EXPECT_EQ(Concat(-42, 4u), "-0042");
    EXPECT_EQ(Concat(INT_MIN), "-2147483648");
    EXPECT_EQ(Concat(255u, 3u, ' ', 16u), " FF");
    EXPECT_EQ(Concat(1.05f, 2u), "1.05");
    EXPECT_EQ(Concat(-2.5f, 0u), "-3");
    EXPECT_EQ(Concat(0.999f, 2u), "1.00");
    EXPECT_EQ(Concat(-0.5f, 2u), "-0.50");
    EXPECT_EQ(Concat(-0.001f, 2u), "0.00");
    EXPECT_EQ(Concat(9.5f, 0u, 3u), "010");
    EXPECT_EQ(Concat(0.5f, 20u), "0.50000000000000000000");
    EXPECT_EQ(Concat(0.1f, 12u), "0.100000001490");
    EXPECT_EQ(Concat(0x1p64f, 0u), "18446744073709551616");
    EXPECT_EQ(Concat(-1e20f, 1u), "-100000002004087734272.0");
    EXPECT_EQ(Concat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Concat(-std::numeric_limits<float>::infinity()), "-Infinity");

    std::string sb;
    EXPECT_EQ(
        StringBuilderExtensions::ConcatFormat(sb, "a{{{0:00} {1:X4} {2:00.0} {3}!{9}{", 7, 255u, 3.14f, "z"),
        "a{07 00FF 03.1 z!");
}

TEST(Texts, ThatAreNoSuchNumberConvertToZero) {
    EXPECT_EQ(StringExtend::ToInt(" -12 "), -12);
    EXPECT_EQ(StringExtend::ToInt("12a"), 0);
    EXPECT_EQ(StringExtend::ToInt("2147483648"), 0);
    EXPECT_EQ(StringExtend::ToByte("-1"), 0);
    EXPECT_EQ(StringExtend::ToULong("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(StringExtend::ToFloat("1e99"), 0);
    EXPECT_EQ(StringExtend::ToValueByType("7", "short").As<std::int16_t>(), 7);
    EXPECT_TRUE(StringExtend::ToValueByType("7", "Int").IsEmpty());
}

TEST(Texts, SplitAtTheirBrackets) {
    EXPECT_THAT(SplitUtil::SplitOneArray("[ a ,b]"), ElementsAre("a", "b"));
    EXPECT_THAT(SplitUtil::SplitTwoArray("[1,2],[3,4]"),
                ElementsAre(ElementsAre("1", "2", ""), ElementsAre("3", "4")));
    EXPECT_EQ(SplitUtil::SplitDictionary("{a,1}{b,2}"), (SplitUtil::Dictionary{{"a", "1"}, {"b", "2"}}));
    EXPECT_THROW(SplitUtil::SplitDictionary("{a}"), std::invalid_argument);
}

TEST(Colors, GoToHexadecimalAndBack) {
    EXPECT_EQ(ColorUtil::ColorToHex(ColorUtil::HexToColor("4a1d9e80 and more")), "4A1D9E80");
    EXPECT_THROW(ColorUtil::HexToColor("4a1d9e"), std::invalid_argument);
}

}  // namespace
}  // namespace Astrolith
