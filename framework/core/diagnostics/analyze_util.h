#pragma once

#include <source_location>
#ifndef __cpp_lib_source_location
#include <experimental/source_location>
#endif

namespace Astrolith {

#ifdef __cpp_lib_source_location
using SourceLocation = std::source_location;
#else  // Clang 14
using SourceLocation = std::experimental::source_location;
#endif

/// Writes where the program stands to the log, as an aid while hunting a fault.
struct AnalyzeUtil {
    /// The whole stack.
    static void PrintExtractStackTrace();
    /// The caller's frame alone.
    static void PrintCurrStackTrace(SourceLocation caller = SourceLocation::current());
};

}  // namespace Astrolith
