#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <string>
#include <string_view>

#include "framework/net/encode_const.h"

namespace Astrolith {

struct BytesUtil {
    static constexpr Encoding TextEncode = EncodeConst::UTF8;

    static Bytes Concat(ByteView bytes1, ByteView bytes2);
    static Bytes String2Bytes(std::string_view str) { return TextEncode.toBytes(str); }
    static std::string Bytes2String(ByteView bytes) { return TextEncode.toText(bytes); }

    /// "00 AB FF" and "0 171 255".
    static std::string GetHexDesc(ByteView bytes);
    static std::string GetByteDesc(ByteView bytes);
    /// The way back. Each number gives its low 8 bits; a part that is no number, or is empty, throws.
    static Bytes GetBytesByHexDesc(std::string_view desc);
    static Bytes GetBytesByByteDesc(std::string_view desc);
};

/// Between the device's byte order and the network's, which is big-endian. Arrays change in place.
struct NetEndianUtil {
    static void HostToNetworkOrder(std::span<uint8_t> bytes);
    static void NetworkToHostOrder(std::span<uint8_t> bytes) { HostToNetworkOrder(bytes); }

    template <std::integral T>
    static T HostToNetworkOrder(T host) {
        auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(host);
        HostToNetworkOrder(bytes);
        return std::bit_cast<T>(bytes);
    }
    template <std::integral T>
    static T NetworkToHostOrder(T network) {
        return HostToNetworkOrder(network);
    }
};

}  // namespace Astrolith
