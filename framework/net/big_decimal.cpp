#include "framework/net/big_decimal.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "platform/base/process.h"
#include "platform/base/text.h"

namespace Astrolith {

namespace {

constexpr char zeroStr = '0';
constexpr char dotStr = '.';
constexpr char loseStr = '-';

/// The most integer digits of a remainder's divisor and of an exponent.
constexpr std::size_t kMaxSmallDigits = 18;

struct DecimalSettings : platform::ProcessWide<DecimalSettings> {
    int _scale = 100;
};

BigInteger PowerOfTen(int exponent) {
    return BigInteger(10).Pow(exponent);
}

/// The number `units` / 10^`scale`.
struct Fixed {
    BigInteger units;
    int scale = 0;

    /// Nothing for an invalid text; the empty text is zero.
    static std::optional<Fixed> Parse(std::string_view text) {
        if (text.empty()) return Fixed{};
        const bool isNegative = text.front() == loseStr;
        if (isNegative || text.front() == '+') text.remove_prefix(1);
        if (text.empty()) return std::nullopt;

        const std::size_t dot = text.find(dotStr);
        const std::string_view fraction = dot == text.npos ? std::string_view() : text.substr(dot + 1);
        std::string digits(1, zeroStr);
        digits.append(text.substr(0, dot)).append(fraction);
        if (digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;
        const BigInteger units(digits);
        return Fixed{isNegative ? -units : units, static_cast<int>(fraction.size())};
    }

    /// The units at another scale; digits that do not fit are cut.
    BigInteger UnitsAt(int newScale) const {
        return newScale >= scale ? units * PowerOfTen(newScale - scale)
                                 : units / PowerOfTen(scale - newScale);
    }

    /// With exactly `scale` fraction digits.
    std::string PaddedText() const {
        const auto fractionLength = static_cast<std::size_t>(scale);
        std::string text = BigInteger::Abs(units).ToString();
        if (text.size() <= fractionLength) text.insert(0, fractionLength + 1 - text.size(), zeroStr);
        if (scale > 0) text.insert(text.size() - fractionLength, 1, dotStr);
        return units.IsNegative() ? loseStr + text : text;
    }

    /// Without trailing fraction zeros.
    std::string Text() const {
        std::string text = PaddedText();
        if (scale == 0) return text;
        text.erase(text.find_last_not_of(zeroStr) + 1);
        if (text.back() == dotStr) text.pop_back();
        return text;
    }
};

std::string ZeroAtScale() {
    return Fixed{0, BigDecimal::getscale()}.PaddedText();
}

bool IsSmall(const BigInteger& number) {
    return BigInteger::Abs(number).ToString().size() <= kMaxSmallDigits;
}

std::string Sum(const std::string& left, const std::string& right, int rightSign) {
    const auto a = Fixed::Parse(left), b = Fixed::Parse(right);
    if (!a || !b) return ZeroAtScale();
    const int scale = std::max(a->scale, b->scale);
    return Fixed{a->UnitsAt(scale) + b->UnitsAt(scale) * rightSign, scale}.Text();
}

template <class T>
T ParseAs(const std::string& value) {
    const std::string text(platform::Trim(value));
    const char* end = text.data() + text.size();
    T number{};
    const auto result = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    if (result.ec != std::errc() || result.ptr != end)
        throw std::invalid_argument("not a number of that kind: " + value);
    return number;
}

template <class T>
std::string ShortestText(T number) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, number, std::chars_format::general).ptr};
}

}  // namespace

BigDecimal::BigDecimal(float number) : value_(ShortestText(number)) {}
BigDecimal::BigDecimal(double number) : value_(ShortestText(number)) {}

std::int32_t BigDecimal::toInt() const {
    return ParseAs<std::int32_t>(value_);
}
std::uint32_t BigDecimal::toUInt() const {
    return ParseAs<std::uint32_t>(value_);
}
std::int64_t BigDecimal::toLong() const {
    return ParseAs<std::int64_t>(value_);
}
std::uint64_t BigDecimal::toULong() const {
    return ParseAs<std::uint64_t>(value_);
}
double BigDecimal::toDouble() const {
    return ParseAs<double>(value_);
}
float BigDecimal::toFloat() const {
    return ParseAs<float>(value_);
}

int BigDecimal::getscale() {
    return DecimalSettings::Get()._scale;
}
void BigDecimal::setscale(int scale) {
    DecimalSettings::Get()._scale = std::max(scale, 0);
}

std::string BigDecimal::round(std::string_view left, int scale) {
    scale = std::max(scale, 0);
    const auto number = Fixed::Parse(left);
    if (!number) return Fixed{0, scale}.PaddedText();

    const BigInteger cut = number->UnitsAt(scale);
    const BigInteger nextDigit = BigInteger::Abs(number->UnitsAt(scale + 1) % 10);
    if (nextDigit < 5) return Fixed{cut, scale}.PaddedText();

    const Fixed rounded{number->units.IsNegative() ? cut - 1 : cut + 1, scale};
    const bool carriedIntoIntegerPart = (rounded.units % PowerOfTen(scale)).IsZero();
    return carriedIntoIntegerPart ? rounded.Text() : rounded.PaddedText();
}

BigDecimal operator+(const BigDecimal& left, const BigDecimal& right) {
    return Sum(left.value_, right.value_, 1);
}

BigDecimal operator-(const BigDecimal& left, const BigDecimal& right) {
    return Sum(left.value_, right.value_, -1);
}

BigDecimal operator*(const BigDecimal& left, const BigDecimal& right) {
    const auto a = Fixed::Parse(left.value_), b = Fixed::Parse(right.value_);
    if (!a || !b) return ZeroAtScale();
    return Fixed{a->units * b->units, a->scale + b->scale}.Text();
}

BigDecimal operator/(const BigDecimal& left, const BigDecimal& right) {
    if (left.value_.empty()) return ZeroAtScale();
    if (right.value_.empty()) throw std::domain_error("Divide By ZERO");
    const auto a = Fixed::Parse(left.value_), b = Fixed::Parse(right.value_);
    if (!a || !b) return BigDecimal::ZERO;
    if (b->units.IsZero()) throw std::domain_error("Division By ZERO");
    const int scale = BigDecimal::getscale();
    return Fixed{a->UnitsAt(scale + b->scale) / b->units, scale}.Text();
}

BigDecimal operator%(const BigDecimal& left, const BigDecimal& right) {
    if (left.value_.empty()) return ZeroAtScale();
    if (right.value_.empty()) throw std::domain_error("Divide By ZERO");
    const auto a = Fixed::Parse(left.value_), b = Fixed::Parse(right.value_);
    if (!a || !b) return BigDecimal::ZERO;
    const BigInteger divisor = b->UnitsAt(0);
    if (divisor.IsZero() || !IsSmall(divisor)) return BigDecimal::ZERO;
    return BigDecimal(a->UnitsAt(0) % divisor);
}

BigDecimal operator^(const BigDecimal& left, const BigDecimal& right) {
    const auto a = Fixed::Parse(left.value_), b = Fixed::Parse(right.value_);
    if (left.value_.empty()) return BigDecimal::ZERO;
    if (right.value_.empty()) return BigDecimal::ONE;
    if (!a || !b) return BigDecimal::ZERO;
    const BigInteger exponent = b->UnitsAt(0);
    if (b->units.IsNegative() || !IsSmall(exponent)) return BigDecimal::ZERO;
    return Fixed{a->units.Pow(exponent), (exponent * a->scale).ToInt32()}.Text();
}

std::weak_ordering operator<=>(const BigDecimal& left, const BigDecimal& right) {
    const auto a = Fixed::Parse(left.value_), b = Fixed::Parse(right.value_);
    if (!a || !b) return std::weak_ordering::equivalent;
    if (a->units.IsNegative() != b->units.IsNegative()) return a->units <=> b->units;
    const int scale = std::min(BigDecimal::getscale(), std::max(a->scale, b->scale));
    return a->UnitsAt(scale) <=> b->UnitsAt(scale);
}

}  // namespace Astrolith
