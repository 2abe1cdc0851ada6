#include "framework/net/big_integer.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "platform/base/text.h"

namespace Astrolith {

namespace {

using Number =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr int kWordBits = 32;
constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

void CheckRadix(int radix) {
    if (radix < 2 || radix > static_cast<int>(kAlphabet.size())) throw std::out_of_range("radix");
}

void CheckDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) throw std::domain_error("division by zero");
}

unsigned CheckedShift(int shiftCount) {
    if (shiftCount < 0) throw std::out_of_range("shiftCount");
    return static_cast<unsigned>(shiftCount);
}

template <class T>
T Narrow(const Number& number) {
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        throw std::out_of_range("value");
    return number.convert_to<T>();
}

}  // namespace

struct BigInteger::Wide {
    static Number Of(const BigInteger& value) {
        const auto& words = value.m_digits.m_data;
        Number number = value.IsNegative() ? -1 : 0;
        for (auto word = words.rbegin(); word != words.rend(); ++word) number = (number << kWordBits) + *word;
        return number;
    }

    static BigInteger ToWords(Number number) {
        // A negative number is the complement of a non-negative one.
        const std::uint32_t sign = number < 0 ? DigitsArray::AllBits : 0;
        if (sign != 0) number = -number - 1;

        BigInteger value;
        auto& words = value.m_digits.m_data;
        words.clear();
        do {
            words.push_back((number & DigitsArray::AllBits).convert_to<std::uint32_t>() ^ sign);
            number >>= kWordBits;
        } while (number != 0);
        if (value.IsNegative() != (sign != 0)) words.push_back(sign);
        return value;
    }
};

BigInteger::BigInteger(std::string_view digits, int radix) {
    CheckRadix(radix);
    const std::string trimmed = platform::Trim(digits);
    const bool isNegative = trimmed.starts_with('-');
    const std::string_view magnitude = std::string_view(trimmed).substr(isNegative ? 1 : 0);
    if (magnitude.empty()) throw std::out_of_range("digits");

    Number number;
    for (const unsigned char character : magnitude) {
        const std::size_t digit = kAlphabet.find(static_cast<char>(std::tolower(character)));
        if (digit >= static_cast<std::size_t>(radix)) throw std::out_of_range("digits");
        number = number * radix + digit;
    }
    *this = Wide::ToWords(isNegative ? -number : number);
}

BigInteger::BigInteger(const char* digits)
    : BigInteger(digits ? digits : throw std::invalid_argument("digits"), 10) {}

BigInteger::BigInteger(std::span<const std::uint8_t> bytes) {
    Number number = !bytes.empty() && bytes.front() >= 0x80 ? -1 : 0;
    for (const std::uint8_t byte : bytes) number = number * 256 + byte;
    *this = Wide::ToWords(number);
}

std::string BigInteger::ToString(int radix) const {
    CheckRadix(radix);
    std::string text;
    Number rest = abs(Wide::Of(*this));
    do {
        text += kAlphabet[(rest % radix).convert_to<std::size_t>()];
        rest /= radix;
    } while (rest != 0);
    if (IsNegative()) text += '-';
    std::reverse(text.begin(), text.end());
    return text;
}

std::string BigInteger::ToHexString() const {
    std::string text;
    for (auto word = m_digits.m_data.rbegin(); word != m_digits.m_data.rend(); ++word) {
        char hex[9];
        std::snprintf(hex, sizeof hex, text.empty() ? "%X" : "%08X", *word);
        text += hex;
    }
    return text;
}

std::string BigInteger::GetDataAsString() const {
    std::string text;
    for (const std::uint32_t word : m_digits.m_data) {
        if (!text.empty()) text += ' ';
        text += std::to_string(word);
    }
    return text;
}

int BigInteger::GetHashCode() const {
    std::uint32_t hash = 0;
    for (const std::uint32_t word : m_digits.m_data) hash = hash * 31 + word;
    return static_cast<int>(hash);
}

std::int16_t BigInteger::ToInt16() const {
    return Narrow<std::int16_t>(Wide::Of(*this));
}
std::uint16_t BigInteger::ToUInt16() const {
    return Narrow<std::uint16_t>(Wide::Of(*this));
}
std::int32_t BigInteger::ToInt32() const {
    return Narrow<std::int32_t>(Wide::Of(*this));
}
std::uint32_t BigInteger::ToUInt32() const {
    return Narrow<std::uint32_t>(Wide::Of(*this));
}
std::int64_t BigInteger::ToInt64() const {
    return Narrow<std::int64_t>(Wide::Of(*this));
}
std::uint64_t BigInteger::ToUInt64() const {
    return Narrow<std::uint64_t>(Wide::Of(*this));
}

BigInteger BigInteger::Add(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Wide::ToWords(Wide::Of(leftSide) + Wide::Of(rightSide));
}

BigInteger BigInteger::Subtract(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Wide::ToWords(Wide::Of(leftSide) - Wide::Of(rightSide));
}

BigInteger BigInteger::Multiply(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Wide::ToWords(Wide::Of(leftSide) * Wide::Of(rightSide));
}

BigInteger BigInteger::Divide(const BigInteger& leftSide, const BigInteger& rightSide) {
    CheckDivisor(rightSide);
    return Wide::ToWords(Wide::Of(leftSide) / Wide::Of(rightSide));
}

BigInteger BigInteger::Modulus(const BigInteger& leftSide, const BigInteger& rightSide) {
    CheckDivisor(rightSide);
    return Wide::ToWords(Wide::Of(leftSide) % Wide::Of(rightSide));
}

BigInteger BigInteger::BitwiseAnd(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Wide::ToWords(Wide::Of(leftSide) & Wide::Of(rightSide));
}

BigInteger BigInteger::BitwiseOr(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Wide::ToWords(Wide::Of(leftSide) | Wide::Of(rightSide));
}

BigInteger BigInteger::Xor(const BigInteger& leftSide, const BigInteger& rightSide) {
    return Wide::ToWords(Wide::Of(leftSide) ^ Wide::Of(rightSide));
}

BigInteger BigInteger::OnesComplement(const BigInteger& value) {
    return Subtract(-1, value);
}

BigInteger BigInteger::LeftShift(const BigInteger& value, int shiftCount) {
    return Wide::ToWords(Wide::Of(value) << CheckedShift(shiftCount));
}

BigInteger BigInteger::RightShift(const BigInteger& value, int shiftCount) {
    if (value.IsNegative()) return ~(~value >> shiftCount);
    return Wide::ToWords(Wide::Of(value) >> CheckedShift(shiftCount));
}

BigInteger BigInteger::Pow(const BigInteger& power) const {
    if (power.IsNegative()) throw std::out_of_range("power");
    Number result = 1;
    Number base = Wide::Of(*this);
    for (Number bits = Wide::Of(power); bits != 0;) {
        if (bit_test(bits, 0)) result *= base;
        bits >>= 1;
        if (bits != 0) base *= base;
    }
    return Wide::ToWords(result);
}

int BigInteger::Compare(const BigInteger& leftSide, const BigInteger& rightSide) {
    return (Wide::Of(leftSide) - Wide::Of(rightSide)).sign();
}

}  // namespace Astrolith
