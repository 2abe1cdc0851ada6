/*
 * Makes a new input by one to four random changes to a known one, either to its bytes or to values
 * in its JSON tree. The tree is parsed and written out again for each change, and input that is no
 * JSON, or has no value inside its root, falls back to a change of bytes.
 */
#include "tests/fuzz/mutator.h"

#include "tests/support/spoiled_json.h"

namespace fuzz {
namespace {

using platform::Json;

constexpr std::size_t kLongestInput = 16 * 1024;

// Lists each value below the root, parents before their children; the root itself is left out. The
// pointers hold only until a container in the tree changes, so a list serves for one change.
void ListPlaces(Json& json, std::vector<Json*>& places) {
    if (json.IsObject()) {
        for (auto& [key, member] : json.AsObject()) ListPlaces(*places.emplace_back(&member), places);
    } else if (json.IsArray()) {
        for (Json& item : json.AsArray()) ListPlaces(*places.emplace_back(&item), places);
    }
}

}  // namespace

std::string Mutator::Next(const std::vector<std::string>& corpus) {
    // Of two, the shorter: it runs faster, and a change in it is likelier to matter.
    std::string input =
        std::min(Pick(corpus), Pick(corpus), [](auto& a, auto& b) { return a.size() < b.size(); });
    // Drawn once for all changes, since a single change of bytes can break the JSON for those
    // after it.
    const bool keepsForm = Below(2) == 0;
    for (std::size_t changes = 1 + Below(4); changes > 0; --changes) {
        if (!keepsForm || !ChangeValue(input)) ChangeBytes(input, Pick(corpus));
    }
    return input.substr(0, kLongestInput);
}

void Mutator::ChangeBytes(std::string& input, const std::string& other) {
    const std::size_t at = Below(input.size() + 1);
    // Half the time 1 to 4 bytes, otherwise 1 to 64.
    const std::size_t length = 1 + Below(Below(2) ? 4 : 64);
    const std::string& word = Pick(words_);
    switch (Below(8)) {
        case 0:
            // At the very end there is nothing to replace, and the byte is appended.
            input.replace(at, 1, 1, static_cast<char>(random_()));
            break;
        case 1:
            if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
            break;
        case 2:
            // One time in eight, everything from here on goes.
            input.erase(at, Below(8) ? length : input.npos);
            break;
        case 3:
            input.insert(at, word);
            break;
        case 4:
            input.replace(at, word.size(), word);
            break;
        case 5:
            input.insert(at, other.substr(Below(other.size() + 1), length));
            break;
        case 6:
            input.replace(at, length, length, Below(2) ? '\0' : '\xff');
            break;
        default:
            const std::string piece = Below(2) ? word : input.substr(at, length);
            // Mostly 1, 2, 4 or 8 copies, but one time in eight up to 2^12 = 4096, for deep
            // nesting and long runs.
            for (std::size_t times = 1 << Below(Below(8) ? 4 : 13); times > 0 && input.size() < kLongestInput;
                 --times)
                input.insert(at, piece);
    }
}

bool Mutator::ChangeValue(std::string& input) {
    Json json;
    try {
        json = Json::Parse(input);
    } catch (const platform::JsonError&) {
        return false;
    }
    std::vector<Json*> places;
    ListPlaces(json, places);
    if (places.empty()) return false;

    Json& place = *Pick(places);
    if (Below(2) == 0) {
        place = Below(4) ? Pick(OddValues()) : *Pick(places);
    } else if (place.IsObject() && !place.AsObject().empty()) {
        place.AsObject().Remove(std::string(Pick(place.AsObject().Keys())));
    } else if (place.IsArray() && !place.AsArray().empty()) {
        place.AsArray().push_back(Json(Pick(place.AsArray())));
    } else {
        // Whatever it was, the value comes back as a string: the number 12 may turn into "142".
        std::string text = place.IsString() ? place.AsString() : place.Dump();
        ChangeBytes(text, input);
        place = text;
    }
    input = json.Dump();
    return true;
}

}  // namespace fuzz
