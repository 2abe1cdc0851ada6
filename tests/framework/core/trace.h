#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace Astrolith {

/// Records what happened, in order, and owns the callbacks of a test.
class Trace : public Object {
public:
    void Add(std::string event) { events_.push_back(std::move(event)); }
    void AddText(const Arg& text) { Add(text.As<std::string>().value()); }

    /// A callback that records the event.
    template <class... Args>
    Action<Args...> Note(const std::string& event) {
        return {this, [this, event] { Add(event); }};
    }

    /// The events since the last call.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }

private:
    std::vector<std::string> events_;
};

}  // namespace Astrolith
