/*
 * Packs and unpacks whole buffers in the zlib format, throwing an `ArchiveError` for a failing
 * status.
 */
#include "platform/archive/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "platform/archive/zip_file.h"

namespace platform {
namespace {

[[noreturn]] void Fail(int status) {
    throw ArchiveError(std::string("zlib: ") + zError(status));
}

}  // namespace

Bytes Deflate(const Bytes& data, int level) {
    // The worst case for this input, so the output always has room. `compress2` then overwrites
    // `size` with the length it used.
    uLongf size = compressBound(data.size());
    Bytes packed(size);
    if (const int status = compress2(packed.data(), &size, data.data(), data.size(), level)) Fail(status);
    packed.resize(size);
    return packed;
}

Bytes Inflate(const Bytes& data) {
    z_stream stream{};
    if (const int status = inflateInit(&stream)) Fail(status);
    // Set up once `inflateInit` has succeeded, so the stream's memory is released on every way
    // out, exceptions included.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());

    Bytes plain;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        Bytef chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // Empty or truncated input ends here too: unable to go on, `inflate` reports
        // `Z_BUF_ERROR`, and the loop can't spin for ever.
        if (status != Z_OK && status != Z_STREAM_END) Fail(status);
        plain.insert(plain.end(), chunk, stream.next_out);
    }
    return plain;
}

}  // namespace platform
