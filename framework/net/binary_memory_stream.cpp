#include "framework/net/binary_memory_stream.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "framework/net/bytes_util.h"

namespace Astrolith {

void BinaryMemoryStream::WriteByteArray(ByteView value) {
    // A copy, since `value` may be a view of this very stream.
    const Bytes written(value.begin(), value.end());
    if (Position > bytes_.max_size()) throw std::out_of_range("The position is outside the stream");
    if (const size_t end = Position + written.size(); end > bytes_.size()) {
        if (!canGrow_) throw std::length_error("The stream has a fixed size");
        bytes_.resize(end);
    }
    std::ranges::copy(written, bytes_.data() + Position);
    Position += written.size();
}

void BinaryMemoryStream::CombineByteArray(ByteView value1, ByteView value2) {
    WriteByteArray(BytesUtil::Concat(value1, value2));
}

void BinaryMemoryStream::WriteUTF8String(std::string_view str) {
    if (str.size() > std::numeric_limits<uint16_t>::max()) throw std::length_error("String out of range");
    CombineByteArray(std::bit_cast<std::array<uint8_t, 2>>(static_cast<uint16_t>(str.size())),
                     BytesUtil::String2Bytes(str));
}

std::string BinaryMemoryStream::ReadUTF8String() {
    Bytes text(ReadUShort());
    ReadInto(text);
    return BytesUtil::Bytes2String(text);
}

void BinaryMemoryStream::ReadInto(std::span<uint8_t> out) {
    if (Position >= bytes_.size()) return;
    const size_t count = std::min(out.size(), bytes_.size() - Position);
    std::copy_n(bytes_.data() + Position, count, out.begin());
    Position += count;
}

}  // namespace Astrolith
