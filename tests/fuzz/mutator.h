#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/base/json.h"

namespace fuzz {

/// Makes new inputs from known ones; the same seed makes the same.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::vector<std::string> words) : random_(seed), words_(std::move(words)) {}

    /// One of the corpus, changed in a few places.
    std::string Next(const std::vector<std::string>& corpus);

private:
    std::size_t Below(std::size_t limit) { return random_() % limit; }
    const auto& Pick(const auto& items) { return items[Below(items.size())]; }

    void ChangeBytes(std::string& input, const std::string& other);
    /// Keeps JSON well-formed, so that the change reaches what lies behind the parser. False for other input.
    bool ChangeValue(std::string& input);

    std::mt19937_64 random_;
    std::vector<std::string> words_;
};

}  // namespace fuzz
