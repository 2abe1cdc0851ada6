/*
 * Collects the link-layer addresses of this machine by walking the getifaddrs list. A failed query
 * gives an empty result, just like a machine without such addresses.
 */
#include "platform/net/interfaces.h"

#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>

namespace platform {

std::vector<Bytes> HardwareAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);

    std::vector<Bytes> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface has one entry per address, and some entries carry none; only AF_PACKET
        // entries hold the hardware address.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // sll_addr has room for 8 bytes, but sll_halen can be larger, such as 20 for InfiniBand;
        // the copy stops at the array's end.
        const Bytes address(link.sll_addr,
                            link.sll_addr + std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
        // Also drops an address of length 0, for which any_of is false.
        if (std::ranges::any_of(address, [](uint8_t byte) { return byte != 0; }))
            addresses.push_back(address);
    }
    return addresses;
}

}  // namespace platform
