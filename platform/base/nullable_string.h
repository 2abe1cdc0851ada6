#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// A text that may be null. Null reads as the empty text, so only code that cares has to ask IsNull.
class NullableString {
public:
    NullableString() = default;
    NullableString(std::nullptr_t) {}
    NullableString(std::string text) : text_(std::move(text)), isNull_(false) {}
    NullableString(std::string_view text) : text_(text), isNull_(false) {}
    NullableString(const char* text) : text_(text), isNull_(false) {}

    bool IsNull() const { return isNull_; }
    /// Null or empty.
    bool empty() const { return text_.empty(); }

    const std::string& Str() const { return text_; }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }

    /// Null equals only null.
    bool operator==(const NullableString&) const = default;

private:
    std::string text_;
    bool isNull_ = true;
};

}  // namespace platform
