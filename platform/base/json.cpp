/*
 * Holds the value type for JSON and writes it out as text. A Json is a variant, and its accessors
 * go through Expect, which throws JsonError when another kind is stored. Dump hands the tree to a
 * Writer, which recurses through arrays and objects and gathers the text in one string. Look-ups
 * that miss give null, while the typed accessors throw.
 */
#include "platform/base/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/base/text.h"

namespace platform {
namespace {

// `Value` is deduced with its constness, so one template serves both the const and the mutable
// accessors.
template <class Kind, class Value>
auto& Expect(Value& value, const char* name) {
    if (auto* found = std::get_if<Kind>(&value)) return *found;
    throw JsonError(Format("Expected {0}", name));
}

class Writer {
public:
    explicit Writer(bool isIndented) : isIndented_(isIndented) {}

    std::string Take() { return std::move(text_); }

    // Integers must be tested before IsNumber, which is true for them too; otherwise 5 would be
    // written as 5.0.
    void Write(const Json& value) {
        if (value.IsObject()) {
            WriteAll('{', value.AsObject(), '}');
        } else if (value.IsArray()) {
            WriteAll('[', value.AsArray(), ']');
        } else if (value.IsString()) {
            WriteString(value.AsString());
        } else if (value.IsInteger()) {
            text_ += std::to_string(value.AsLong());
        } else if (value.IsNumber()) {
            WriteReal(value.AsDouble());
        } else {
            text_ += value.IsNull() ? "null" : value.AsBool() ? "true" : "false";
        }
    }

private:
    // WriteAll calls Write for each item, and this overload is the one chosen for the members of
    // an object.
    void Write(const Json::Members::Entry& member) {
        WriteString(member.first);
        text_ += isIndented_ ? ": " : ":";
        Write(member.second);
    }

    template <class Items>
    void WriteAll(char open, const Items& items, char close) {
        text_ += open;
        ++depth_;
        // The separator is empty for the first item and a comma from then on.
        for (const char* separator = ""; const auto& item : items) {
            text_ += std::exchange(separator, ",");
            BreakLine();
            Write(item);
        }
        --depth_;
        // An empty array or object stays on one line, as [] or {}.
        if (!items.empty()) BreakLine();
        text_ += close;
    }

    void BreakLine() {
        if (isIndented_) text_.append("\n").append(2 * depth_, ' ');
    }

    // Texts such as "NaN" read back as strings, so AsDouble refuses them.
    void WriteReal(double value) {
        // JSON has no word for these numbers, so they travel as texts.
        if (!std::isfinite(value)) return WriteString(ToText(value));
        const double size = std::fabs(value);
        // 0.00001 is written in full, while 1e15 becomes 1e+15. Zero lies below the lower bound
        // and needs its own test.
        const bool isPlain = size == 0 || (size >= 1e-5 && size < 1e15);
        const auto notation = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
        char buffer[40];
        const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value, notation).ptr);
        text_ += digits;
        // The shortest text of 10.0 is "10", which Parse would read as an integer.
        if (isPlain && !Contains(digits, ".")) text_ += ".0";
    }

    void WriteString(const std::string& value) {
        constexpr std::u32string_view kShortEscaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view kShortEscapes = "\"\\bfnrt";
        text_ += '"';
        for (const char32_t point : DecodeUtf8(value)) {
            // The two tables match by index: a line feed is found at 4, where the other holds 'n'.
            if (const size_t found = kShortEscaped.find(point); found != std::u32string_view::npos) {
                // Control characters must be escaped in JSON. The other three are Unicode line
                // breaks, which JSON allows as they are but some readers take for the end of a
                // line.
                text_ += {'\\', kShortEscapes[found]};
            } else if (point < 0x20 || point == 0x85 || point == 0x2028 || point == 0x2029) {
                text_ += Format("\\u{0:x4}", static_cast<uint32_t>(point));
            } else if (point < 0x80) {
                text_ += static_cast<char>(point);
            } else {
                text_ += EncodeUtf8({&point, 1});
            }
        }
        text_ += '"';
    }

    std::string text_;
    size_t depth_ = 0;
    bool isIndented_;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Members members) : value_(std::move(members)) {}
Json::Json(double number) : value_(number) {}
Json::Json(float number) : value_(WidenDecimal(number)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter is a finished copy before the old value is freed, so a value can be replaced by
// one of its own members, as in json = json["data"].
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

std::string Json::Dump(bool isIndented) const {
    Writer writer(isIndented);
    writer.Write(*this);
    return writer.Take();
}

bool Json::AsBool() const {
    return Expect<bool>(value_, "true or false");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsLong())) throw JsonError("The integer is too large");
    return static_cast<int>(AsLong());
}

int64_t Json::AsLong() const {
    return Expect<int64_t>(value_, "an integer");
}

// Integers beyond 2^53 may lose their last digits here.
double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>(value_, "a number");
}

// An infinity throws, but NaN passes, since its comparison is false.
float Json::AsFloat() const {
    if (std::fabs(AsDouble()) > std::numeric_limits<float>::max()) throw JsonError("The number is too large");
    return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value_, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(value_, "an array");
}

Json::Array& Json::AsArray() {
    return Expect<Array>(value_, "an array");
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>(value_, "an object");
}

Json::Members& Json::AsObject() {
    return Expect<Members>(value_, "an object");
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

// A missing member and one that holds null look the same here; Find tells them apart. The shared
// null lives on, so the reference to it stays valid.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

// A value that is neither null nor an object throws JsonError and stays as it was.
void Json::Set(std::string key, Json value) {
    if (IsNull()) value_ = Members();
    AsObject().Set(std::move(key), std::move(value));
}

// The stored kinds must match too, so the integer 1 and the real 1.0 are not equal.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

}  // namespace platform
