#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Astrolith {

/// How the device identifies itself on a network.
struct NetUtil {
    static uint32_t GetVerificationCode() { return 0; }
    /// The hardware addresses, as upper-case hexadecimal digits without separators.
    static std::vector<std::string> GetMacList();
    /// The first of them, or without any the device's identifier.
    static std::string GetToServerdMac();
};

}  // namespace Astrolith
