#pragma once

#include "platform/base/files.h"

namespace platform {

/// Compresses into the zlib format (RFC 1950). `level` is 0 to 9, or -1 for the default; any other
/// throws ArchiveError.
Bytes Deflate(const Bytes& data, int level);

/// The reverse of Deflate. Malformed or cut data throws ArchiveError.
Bytes Inflate(const Bytes& data);

}  // namespace platform
