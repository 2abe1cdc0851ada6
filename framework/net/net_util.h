#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/files.h"

namespace Astrolith {

/// How the device identifies itself on a network.
struct NetUtil {
    static uint32_t GetVerificationCode() { return 0; }
    /// The hardware addresses, as upper-case hexadecimal digits without separators.
    static std::vector<std::string> GetMacList();
    static std::vector<std::string> GetMacList(const std::vector<platform::Bytes>& addresses);
    /// The first of them, or without any the device's identifier.
    static std::string GetToServerdMac();
    static std::string GetToServerdMac(const std::vector<std::string>& macs);
};

}  // namespace Astrolith
