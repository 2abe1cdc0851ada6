#pragma once

#include <string>
#include <string_view>

namespace Astrolith {

/// Stands in the log for a value that must not appear there.
inline constexpr std::string_view MaskedValue = "***";

/// A copy of a JSON text for the log, without the values of sign-in and purchase tokens and of user ids,
/// which open their accounts. It also finds them in JSON that is nested inside a string, and in text that is
/// cut short.
std::string MaskSecrets(std::string_view json);

}  // namespace Astrolith
