#include "framework/net/net_util.h"

#include "framework/core/device/device_const.h"
#include "framework/net/bytes_util.h"
#include "platform/net/interfaces.h"

namespace Astrolith {

std::vector<std::string> NetUtil::GetMacList() {
    std::vector<std::string> list;
    for (const Bytes& address : HardwareAddresses())
        list.push_back(ReplaceAll(BytesUtil::GetHexDesc(address), " ", ""));
    return list;
}

std::string NetUtil::GetToServerdMac() {
    const std::vector<std::string> list = GetMacList();
    return list.empty() ? DeviceConst::DeviceIdentifier() : list.front();
}

}  // namespace Astrolith
