#pragma once

#include <array>
#include <string_view>

#include "platform/base/log.h"

namespace Astrolith {

/// The kind of a message as the log files and the remote viewer spell it.
constexpr std::string_view LogKindName(platform::LogKind kind) {
    constexpr std::array names = {"Error", "Assert", "Warning", "Log", "Exception"};
    return names.at(static_cast<std::size_t>(kind));
}

}  // namespace Astrolith
