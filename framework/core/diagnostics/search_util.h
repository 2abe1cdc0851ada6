#pragma once

#include <exception>

namespace Astrolith {

/// A developer's aid.
struct SearchUtil {
    /// Opens four searches for the exception's message in the browser, on the hosts that the settings name.
    static void ExceptionSearch(const std::exception& exception);
};

}  // namespace Astrolith
