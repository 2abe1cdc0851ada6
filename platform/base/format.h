#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// Texts for people and for the wire: one fixed locale, halves rounded away from zero.
///
/// A number style is empty (15 significant digits, 7 for a float), a letter with a count ("f2" fixed, "n1"
/// fixed and grouped, "d3" padded, "x2" or "X4" hexadecimal) or a pattern of '0', '#', ',' and '.' ("00",
/// "0.##").
namespace platform {

/// One argument of Format. It lives only for that call.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value_ = std::string_view(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            value_ = std::string_view(&value, 1);
        } else if constexpr (std::is_floating_point_v<T>) {
            value_ = value;
        } else if constexpr (std::is_unsigned_v<T>) {
            value_ = static_cast<uint64_t>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value_ = static_cast<int64_t>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            value_ = static_cast<std::string_view>(value);
        } else {
            value_ = value.ToString();
        }
    }

    std::string ToString(std::string_view style) const;

private:
    std::variant<std::string_view, std::string, int64_t, uint64_t, float, double> value_;
};

/// Throws std::invalid_argument for a malformed pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills "{0}" and "{1:f2}"; "{{" and "}}" stand for braces. Never pass a text from outside as the pattern.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

/// One value in the given number style: ToText(3.14159, "f2") is "3.14", ToText(true) is "True".
inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
    return value.ToString(style);
}

/// The double that the float's shortest text names: 0.1f gives 0.1, not 0.100000001490116.
double WidenDecimal(float value);

/// The whole part, clamped to the type's range; not-a-number gives 0. A plain cast is undefined out of range.
int TruncateToInt(double value);

}  // namespace platform
