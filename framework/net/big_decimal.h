#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/net/big_integer.h"

namespace Astrolith {

/// A signed decimal number of any length, kept as its text: exact sums and products, quotients cut
/// after `getscale()` fraction digits. A text that is no number is never rejected; results from it are zero.
class BigDecimal {
public:
    static constexpr const char* ONE = "1";
    static constexpr const char* ZERO = "0";
    static constexpr const char* TEN = "10";

    BigDecimal() = default;
    BigDecimal(std::string text) : value_(std::move(text)) {}
    BigDecimal(const char* text) : value_(text) {}
    template <std::integral T>
    BigDecimal(T number) : value_(std::to_string(number)) {}
    BigDecimal(float number);
    BigDecimal(double number);
    explicit BigDecimal(char digit) : value_(1, digit) {}
    explicit BigDecimal(const BigInteger& number) : value_(number.ToString()) {}

    const std::string& ToString() const { return value_; }
    operator std::string() const { return value_; }

    // These throw std::invalid_argument when the text is not a number of that kind, or does not fit.
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    std::int64_t toLong() const;
    std::uint64_t toULong() const;
    double toDouble() const;
    float toFloat() const;

    /// Equality of the texts: "1.0" and "1" are `==`, but do not `Equal`.
    bool Equals(const BigDecimal& other) const { return value_ == other.value_; }
    static bool Equals(const BigDecimal& left, const BigDecimal& right) { return left.Equals(right); }
    int GetHashCode() const { return 0; }

    /// `left` with its magnitude rounded half up to `scale` fraction digits.
    static std::string round(std::string_view left, int scale);

    /// The fraction digits that division and comparison work to; 100 at start.
    static int getscale();
    static void setscale(int scale);

    friend BigDecimal operator+(const BigDecimal& left, const BigDecimal& right);
    friend BigDecimal operator-(const BigDecimal& left, const BigDecimal& right);
    friend BigDecimal operator*(const BigDecimal& left, const BigDecimal& right);
    /// Throws std::domain_error for an empty or zero divisor.
    friend BigDecimal operator/(const BigDecimal& left, const BigDecimal& right);
    /// The remainder of the integer parts.
    friend BigDecimal operator%(const BigDecimal& left, const BigDecimal& right);
    /// The power; only the exponent's integer part counts, and a negative one gives zero.
    friend BigDecimal operator^(const BigDecimal& left, const BigDecimal& right);
    friend std::weak_ordering operator<=>(const BigDecimal& left, const BigDecimal& right);
    friend bool operator==(const BigDecimal& left, const BigDecimal& right) { return (left <=> right) == 0; }

private:
    std::string value_;
};

}  // namespace Astrolith
