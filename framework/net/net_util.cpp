/*
 * Formats hardware addresses and picks one text to identify the device by; the forms with a
 * parameter do the work, the others feed them the system's values.
 */
#include "framework/net/net_util.h"

#include "framework/core/device/device_const.h"
#include "framework/net/bytes_util.h"
#include "platform/net/interfaces.h"

namespace Astrolith {

std::vector<std::string> NetUtil::GetMacList() {
    return GetMacList(HardwareAddresses());
}

std::vector<std::string> NetUtil::GetMacList(const std::vector<Bytes>& addresses) {
    std::vector<std::string> list;
    // Removing the blanks turns "0A 1B" into "0A1B".
    for (const Bytes& address : addresses)
        list.push_back(ReplaceAll(BytesUtil::GetHexDesc(address), " ", ""));
    return list;
}

std::string NetUtil::GetToServerdMac() {
    return GetToServerdMac(GetMacList());
}

std::string NetUtil::GetToServerdMac(const std::vector<std::string>& macs) {
    return macs.empty() ? DeviceConst::DeviceIdentifier() : macs.front();
}

}  // namespace Astrolith
