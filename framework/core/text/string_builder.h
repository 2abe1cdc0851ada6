#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Astrolith {

/// A text that is rebuilt every frame keeps one string as its builder, and so allocates only once.
struct StringBuilderGCUtil {
    static std::string GetStringBuilder(std::size_t capacity);
    /// Keeps the capacity.
    static void Clear(std::string& sb) { sb.clear(); }
    /// The builder's own text, not a copy: it follows later changes.
    static const std::string& GetString(const std::string& sb) { return sb; }
};

/// Appends numbers to a builder digit by digit. Padding goes on the left and does not count the sign.
class StringBuilderExtensions {
public:
    static constexpr std::string_view ms_digits = "0123456789ABCDEF";
    static constexpr unsigned ms_default_decimal_places = 5;
    static constexpr char ms_default_pad_char = '0';

    /// `base_val` is 2 to 16.
    static std::string& Concat(std::string& sb, unsigned uint_val, unsigned pad_amount = 0,
                               char pad_char = ms_default_pad_char, unsigned base_val = 10);
    static std::string& Concat(std::string& sb, int int_val, unsigned pad_amount = 0,
                               char pad_char = ms_default_pad_char, unsigned base_val = 10);
    /// Halves round away from zero.
    static std::string& Concat(std::string& sb, float float_val,
                               unsigned decimal_places = ms_default_decimal_places, unsigned pad_amount = 0,
                               char pad_char = ms_default_pad_char);

    /// Understands {0}, {0:000}, {0:X4} and {0:0.00}; "{{" is a brace.
    template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 4) static std::string& ConcatFormat(
        std::string& sb, std::string_view format_string, const Args&... args) {
        return AppendFormatted(sb, format_string, {Argument(args)...});
    }

private:
    using Argument = std::variant<int, unsigned, float, std::string_view>;

    static std::string& AppendFormatted(std::string& sb, std::string_view format,
                                        std::initializer_list<Argument> args);
};

}  // namespace Astrolith
