#pragma once

#include <source_location>

namespace Astrolith {

/// Writes where the program stands to the log, as an aid while hunting a fault.
struct AnalyzeUtil {
    /// The whole stack.
    static void PrintExtractStackTrace();
    /// The caller's frame alone.
    static void PrintCurrStackTrace(std::source_location caller = std::source_location::current());
};

}  // namespace Astrolith
