#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One reader of outside input. Random bytes would never get past a cipher or a checksum, so a target packs
/// an input that starts with "{" the way its sender would, and hands any other over as it is.
class Target {
public:
    /// Throws for an unknown name. The target may write below `folder`.
    static std::unique_ptr<Target> Named(std::string_view name, const std::string& folder);
    virtual ~Target() = default;

    /// Sound inputs to start from.
    virtual std::vector<std::string> Seeds() = 0;
    /// Pieces of the input's language that chance would not spell.
    virtual std::vector<std::string> Words() = 0;
    /// Throws when the reader breaks a promise.
    virtual void Run(const std::string& input) = 0;
};

}  // namespace fuzz
