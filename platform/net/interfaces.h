#pragma once

#include <vector>

#include "platform/base/files.h"

namespace platform {

/// Of the network interfaces that have one; the loopback interface has none.
std::vector<Bytes> HardwareAddresses();

}  // namespace platform
