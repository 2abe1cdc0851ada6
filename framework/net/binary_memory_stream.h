#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/files.h"

namespace Astrolith {

/// Typed values in memory, in the device's byte order. Bytes that are missing at the end read as 0.
class BinaryMemoryStream {
public:
    /// Empty, and it grows as it is written.
    BinaryMemoryStream() = default;
    /// Of a fixed size: a write that does not fit throws and changes nothing.
    explicit BinaryMemoryStream(Bytes buffer) : bytes_(std::move(buffer)), canGrow_(false) {}

    /// Where the next read or write happens.
    size_t Position = 0;

    const Bytes& ToArray() const { return bytes_; }

    void WriteByteArray(ByteView value);
    void CombineByteArray(ByteView value1, ByteView value2);

    void WriteShort(int16_t value) { Write(value); }
    void WriteUShort(uint16_t value) { Write(value); }
    void WriteInt(int32_t value) { Write(value); }
    void WriteUInt(uint32_t value) { Write(value); }
    void WriteLong(int64_t value) { Write(value); }
    void WriteULong(uint64_t value) { Write(value); }
    void WriteFloat(float value) { Write(value); }
    void WriteDouble(double value) { Write(value); }
    void WriteBool(bool value) { Write<uint8_t>(value); }
    /// A 16-bit count, then the bytes; throws for a text that the count cannot hold.
    void WriteUTF8String(std::string_view str);

    int16_t ReadShort() { return Read<int16_t>(); }
    uint16_t ReadUShort() { return Read<uint16_t>(); }
    int32_t ReadInt() { return Read<int32_t>(); }
    uint32_t ReadUInt() { return Read<uint32_t>(); }
    int64_t ReadLong() { return Read<int64_t>(); }
    uint64_t ReadULong() { return Read<uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    bool ReadBool() { return Read<uint8_t>() == 1; }
    std::string ReadUTF8String();

private:
    template <class T>
    void Write(T value) {
        WriteByteArray(std::bit_cast<std::array<uint8_t, sizeof(T)>>(value));
    }

    template <class T>
    T Read() {
        std::array<uint8_t, sizeof(T)> raw{};
        ReadInto(raw);
        return std::bit_cast<T>(raw);
    }

    /// Fills as much of `out` as the stream has left.
    void ReadInto(std::span<uint8_t> out);

    Bytes bytes_;
    bool canGrow_ = true;
};

}  // namespace Astrolith
