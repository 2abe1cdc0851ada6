/*
 * Checks BigInteger against fixed texts and against 64-bit machine arithmetic, and BigDecimal
 * against a table of printed results. The machine comparison runs each operator over pairs of
 * samples, so signs and word sizes are mixed; errors are tested apart from it, by exception type.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/net/big_decimal.h"
#include "framework/net/big_integer.h"

namespace Astrolith {
namespace {

TEST(BigInteger, ParsesAndPrints) {
    EXPECT_EQ(BigInteger(" -00123 ").ToString(), "-123");
    EXPECT_EQ(BigInteger("FF", 16).ToString(16), "ff");
    EXPECT_TRUE(BigInteger("100") == BigInteger("0100"));
    EXPECT_TRUE(BigInteger("-0").IsZero());
    // Around the word boundaries, where a sign word comes and goes.
    for (const char* text : {"2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296",
                             "-4294967296", "-1", "340282366920938463463374607431768211456"})
        EXPECT_EQ(BigInteger(text).ToString(), text);
    // A leading plus is refused too, although a leading minus and outer blanks are accepted.
    for (const char* text : {"", " ", "-", "12a", "+1", "1.5"})
        EXPECT_THROW(BigInteger{text}, std::out_of_range) << text;
    EXPECT_THROW(BigInteger(1).ToString(37), std::out_of_range);

    // With the top bit set, a zero digit goes in front to keep the number positive; negative ones
    // print as two's complement.
    EXPECT_EQ(BigInteger(0x80000000u).ToHexString(), "080000000");
    EXPECT_EQ(BigInteger(-2).ToHexString(), "FFFFFFFE");
    // The first byte is the most significant one.
    const uint8_t bytes[] = {1, 0, 0, 0, 2};
    EXPECT_EQ(BigInteger(bytes).ToInt64(), 0x100000002);
}

TEST(BigInteger, AgreesWithMachineArithmetic) {
    // The largest product, 3,000,000,001 squared, is about 9.0e18 and still fits int64_t, whose
    // limit is about 9.22e18. Larger samples would overflow the machine side.
    const int64_t samples[] = {-3'000'000'001, -7, -1, 0, 2, 255, 2'147'483'648};
    for (const int64_t a : samples) {
        const BigInteger big = a;
        EXPECT_EQ((big >> 3).ToInt64(), a >> 3);
        EXPECT_EQ((big << 20).ToInt64(), a << 20);
        EXPECT_EQ((~big).ToInt64(), ~a);
        for (const int64_t b : samples) {
            EXPECT_EQ((big - b).ToInt64(), a - b);
            EXPECT_EQ((big * b).ToInt64(), a * b);
            EXPECT_EQ((big & b).ToInt64(), a & b);
            EXPECT_EQ((big | b).ToInt64(), a | b);
            EXPECT_EQ((big ^ b).ToInt64(), a ^ b);
            EXPECT_EQ(big < b, a < b);
            // Division by zero is undefined for the machine integers, so BigInteger's own answer
            // is checked below.
            if (b == 0) continue;
            EXPECT_EQ((big / b).ToInt64(), a / b);
            EXPECT_EQ((big % b).ToInt64(), a % b);
        }
    }
    EXPECT_EQ((BigInteger(2).Pow(64) - 1).ToUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_THROW(BigInteger(2).Pow(31).ToInt32(), std::out_of_range);
    EXPECT_THROW(BigInteger(-1).ToUInt16(), std::out_of_range);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
}

TEST(BigDecimal, Calculates) {
    using D = BigDecimal;
    const std::string zeroAtScale = "0." + std::string(100, '0');
    // Quotients stop at 100 decimals, and a text that is no number gives zero at that scale
    // instead of throwing. A remainder by zero is 0, while division by zero throws. Rounding takes
    // halves away from zero: -1.25 becomes -1.3.
    const std::pair<D, std::string> cases[] = {
        {D("0.1") + "0.2", "0.3"},
        {D("2.50") + ".5", "3"},
        {D(1) - 3, "-2"},
        {D("-0.5") + "0.5", "0"},
        {D("-0.02") * "300.", "-6"},
        {D(1) / 3, "0." + std::string(100, '3')},
        {D("-1") / "0.08", "-12.5"},
        {D("7.9") % "2.5", "1"},
        {D(-7) % 2, "-1"},
        {D(-4) % 2, "0"},
        {D(7) % 0, "0"},
        {D("-1.5") ^ 3, "-3.375"},
        {D(2) ^ -1, "0"},
        {D(2) ^ 0, "1"},
        {D("abc") + 1, zeroAtScale},
        {D("") / 2, zeroAtScale},
        {D::round("1.2", 3), "1.200"},
        {D::round("-1.25", 1), "-1.3"},
        {D::round("9.96", 1), "10"},
        {D::round("-0.04", 1), "0.0"},
        {D::round("x", 2), "0.00"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result.ToString(), expected);

    EXPECT_THROW(D(1) / "0.00", std::domain_error);
    EXPECT_THROW(D("1.5").toInt(), std::invalid_argument);
    EXPECT_TRUE(D("1.0000") == 1);
    // Equals compares the number of decimals as well, which == leaves out.
    EXPECT_FALSE(D("1.0").Equals(1));
    EXPECT_TRUE(D("-10") < "-9.99");
}

}  // namespace
}  // namespace Astrolith
