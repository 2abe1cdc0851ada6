#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/ordered_map.h"

namespace platform {

/// A text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value; members keep their order. It stands in for the JSON library, which is slow to compile.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = OrderedMap<std::string, Json>;

    /// Deeper texts are refused, since copying and freeing a value recurse.
    static constexpr size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(Array items);
    Json(Members members);
    Json(double number);
    /// Keeps the float's own shortest form: 0.1f is written 0.1.
    Json(float number);
    template <std::integral T>
    Json(T value) : Json() {
        if constexpr (std::is_same_v<T, bool>) {
            value_ = value;
        } else {
            value_ = static_cast<int64_t>(value);
        }
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws JsonError.
    static Json Parse(std::string_view text);

    /// Compact, or indented by two spaces. A whole real keeps its point (10.0).
    std::string Dump(bool isIndented = false) const;

    bool IsNull() const { return value_.index() == 0; }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Members>(value_); }

    /// These throw JsonError for another kind or a number out of range. Only AsDouble and AsFloat take reals.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member, or null when this is no object or lacks it.
    const Json* Find(std::string_view key) const;
    /// The member, or a null value, so that look-ups chain: json["data"]["basic"].
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    void Set(std::string key, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Members> value_;
};

}  // namespace platform
