#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Astrolith {

/// The words of a BigInteger: two's complement, least significant first, no redundant high word.
struct DigitsArray {
    static constexpr std::uint32_t AllBits = 0xFFFFFFFF;
    static constexpr std::uint32_t HiBitSet = 0x80000000;

    std::vector<std::uint32_t> m_data{0};

    bool operator==(const DigitsArray&) const = default;
};

/// A signed integer of any length, with value semantics.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    BigInteger(T number) : BigInteger(std::to_string(number)) {}
    /// Throws std::out_of_range for an empty text or a character that is no digit of the radix.
    BigInteger(std::string_view digits, int radix);
    BigInteger(const std::string& digits) : BigInteger(digits, 10) {}
    BigInteger(const char* digits);
    /// Two's complement, most significant byte first; pass a subspan for part of a buffer.
    explicit BigInteger(std::span<const std::uint8_t> bytes);

    bool IsNegative() const { return (m_digits.m_data.back() & DigitsArray::HiBitSet) != 0; }
    bool IsZero() const { return m_digits == DigitsArray{}; }

    std::string ToString(int radix = 10) const;
    operator std::string() const { return ToString(); }
    /// The two's-complement words in upper-case hexadecimal.
    std::string ToHexString() const;
    /// The words in decimal, least significant first, separated by spaces.
    std::string GetDataAsString() const;

    // These throw std::out_of_range when the value does not fit.
    std::int16_t ToInt16() const;
    std::uint16_t ToUInt16() const;
    std::int32_t ToInt32() const;
    std::uint32_t ToUInt32() const;
    std::int64_t ToInt64() const;
    std::uint64_t ToUInt64() const;

    static BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
    /// Truncates towards zero. Like Modulus, throws std::domain_error for a zero divisor.
    static BigInteger Divide(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Modulus(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger Xor(const BigInteger& leftSide, const BigInteger& rightSide);
    static BigInteger OnesComplement(const BigInteger& value);
    static BigInteger LeftShift(const BigInteger& value, int shiftCount);
    static BigInteger RightShift(const BigInteger& value, int shiftCount);
    static BigInteger Increment(const BigInteger& value) { return Add(value, 1); }
    static BigInteger Decrement(const BigInteger& value) { return Subtract(value, 1); }
    static BigInteger Abs(const BigInteger& value) { return value.IsNegative() ? value.Negate() : value; }
    BigInteger Negate() const { return Subtract(0, *this); }
    /// Throws std::out_of_range for a negative power.
    BigInteger Pow(const BigInteger& power) const;

    /// -1, 0 or 1.
    static int Compare(const BigInteger& leftSide, const BigInteger& rightSide);
    int CompareTo(const BigInteger& other) const { return Compare(*this, other); }
    bool Equals(const BigInteger& other) const { return m_digits == other.m_digits; }
    int GetHashCode() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) { return Add(a, b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return Subtract(a, b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) { return Multiply(a, b); }
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b) { return Divide(a, b); }
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b) { return Modulus(a, b); }
    friend BigInteger operator&(const BigInteger& a, const BigInteger& b) { return BitwiseAnd(a, b); }
    friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return BitwiseOr(a, b); }
    friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return Xor(a, b); }
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return Compare(a, b) <=> 0;
    }
    BigInteger operator<<(int shiftCount) const { return LeftShift(*this, shiftCount); }
    BigInteger operator>>(int shiftCount) const { return RightShift(*this, shiftCount); }
    BigInteger operator-() const { return Negate(); }
    BigInteger operator~() const { return OnesComplement(*this); }
    BigInteger& operator++() { return *this = Increment(*this); }
    BigInteger& operator--() { return *this = Decrement(*this); }

private:
    /// Converts to and from the library type that does the arithmetic, which stays out of this header.
    struct Wide;

    DigitsArray m_digits;
};

}  // namespace Astrolith
