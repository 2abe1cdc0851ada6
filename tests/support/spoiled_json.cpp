/*
 * Derives broken variants of a JSON value by recursion: each level adds the odd values in place of
 * itself, then variants with one member or item missing or spoiled.
 */
#include "tests/support/spoiled_json.h"

using platform::Json;

const Json::Array& OddValues() {
    // One string is built with an explicit length, 18, because it contains a NUL that would
    // otherwise end it.
    static const Json::Array values = {nullptr,
                                       true,
                                       0,
                                       -1,
                                       INT32_MAX,
                                       INT32_MIN,
                                       INT64_MAX,
                                       0.5,
                                       -1e308,
                                       "",
                                       "NaN",
                                       std::string("../{0}[color=%s'\0\n", 18),
                                       std::string(3000, '9'),
                                       Json::Array(),
                                       Json::Array(3),
                                       Json::Members()};
    return values;
}

// The unspoiled value itself is not among the results. For {"a": 1} there are 33: 16 odd values
// for the whole, one without "a", and 16 with "a" replaced.
std::vector<Json> SpoiledCopies(const Json& json) {
    std::vector<Json> copies = OddValues();
    if (json.IsObject()) {
        for (const auto& [key, member] : json.AsObject()) {
            copies.emplace_back(json).AsObject().Remove(key);
            for (Json& spoiled : SpoiledCopies(member))
                copies.emplace_back(json).Set(key, std::move(spoiled));
        }
    } else if (json.IsArray()) {
        for (size_t i = 0; i < json.AsArray().size(); ++i) {
            // The reference points into `copies` and is used up before the next `emplace_back`,
            // which may move the elements.
            Json::Array& shorter = copies.emplace_back(json).AsArray();
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(i));
            for (Json& spoiled : SpoiledCopies(json.AsArray()[i]))
                copies.emplace_back(json).AsArray()[i] = std::move(spoiled);
        }
    }
    return copies;
}
