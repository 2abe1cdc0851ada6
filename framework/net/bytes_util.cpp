#include "framework/net/bytes_util.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "framework/net/net_const.h"

namespace Astrolith {
namespace {

std::string Describe(ByteView bytes, std::string_view pattern) {
    std::vector<std::string> parts;
    for (const uint8_t byte : bytes) parts.push_back(Format(pattern, byte));
    return Join(parts, " ");
}

Bytes ReadDescription(std::string_view desc, int base) {
    Bytes bytes;
    for (const std::string& part : Split(desc, ' ')) {
        const char* end = part.data() + part.size();
        int64_t number = 0;
        const auto [stop, error] = std::from_chars(part.data(), end, number, base);
        if (error != std::errc() || stop != end)
            throw std::invalid_argument(Format("'{0}' is not a number", part));
        bytes.push_back(static_cast<uint8_t>(number));
    }
    return bytes;
}

}  // namespace

Bytes BytesUtil::Concat(ByteView bytes1, ByteView bytes2) {
    Bytes both(bytes1.size() + bytes2.size());
    std::ranges::copy(bytes2, std::ranges::copy(bytes1, both.begin()).out);
    return both;
}

std::string BytesUtil::GetHexDesc(ByteView bytes) {
    return Describe(bytes, "{0:X2}");
}

std::string BytesUtil::GetByteDesc(ByteView bytes) {
    return Describe(bytes, "{0}");
}

Bytes BytesUtil::GetBytesByHexDesc(std::string_view desc) {
    return ReadDescription(desc, 16);
}

Bytes BytesUtil::GetBytesByByteDesc(std::string_view desc) {
    return ReadDescription(desc, 10);
}

void NetEndianUtil::HostToNetworkOrder(std::span<uint8_t> bytes) {
    if (NetConst::IsLittleEndian) std::ranges::reverse(bytes);
}

}  // namespace Astrolith
