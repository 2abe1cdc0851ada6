#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/base/json.h"

namespace platform {
namespace {

/// Builds a Json from the library's parse events, whose names it must keep.
class Builder {
public:
    Json Take() { return std::move(result_); }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_unsigned(uint64_t value) {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_array(size_t) { return Open(false); }
    bool end_array() { return Add(Close().items); }

    bool start_object(size_t) { return Open(true); }
    bool end_object() { return Add(Json::Members::FromDistinct(Close().members)); }
    bool key(std::string& name) {
        Level& level = levels_.back();
        level.current = level.PlaceOf(name);
        if (level.current == level.members.size()) level.members.emplace_back(std::move(name), nullptr);
        return true;
    }

    [[noreturn]] bool parse_error(size_t position, const std::string&, const std::exception&) {
        // The library's message quotes the text, which may hold a secret.
        throw JsonError(Format("Malformed JSON at byte {0}", position));
    }

private:
    struct Level {
        bool isObject = false;
        Json::Array items;
        std::vector<Json::Members::Entry> members;
        size_t current = 0;
        /// Only for large objects, which would otherwise take quadratic time.
        std::unordered_map<std::string, size_t> places;

        /// A repeated key keeps its first place and gets its last value.
        size_t PlaceOf(const std::string& name) {
            constexpr size_t kScanned = 32;
            for (size_t i = 0; i < std::min(members.size(), kScanned); ++i) {
                if (members[i].first == name) return i;
            }
            return members.size() < kScanned ? members.size()
                                             : places.emplace(name, members.size()).first->second;
        }
    };

    bool Open(bool isObject) {
        if (levels_.size() == Json::kMaxDepth) throw JsonError("JSON nested too deeply");
        levels_.push_back({.isObject = isObject});
        return true;
    }

    Level Close() {
        Level level = std::move(levels_.back());
        levels_.pop_back();
        return level;
    }

    bool Add(Json value) {
        if (levels_.empty()) {
            result_ = std::move(value);
        } else if (Level& level = levels_.back(); level.isObject) {
            level.members[level.current].second = std::move(value);
        } else {
            level.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Level> levels_;
    Json result_;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    // The library stops at a zero byte and ignores what follows it; JSON holds none.
    if (const size_t zero = text.find('\0'); zero != text.npos)
        throw JsonError(Format("Malformed JSON at byte {0}", zero + 1));
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.Take();
}

}  // namespace platform
