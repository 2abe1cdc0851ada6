#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Astrolith {

/// A text encoding: the way from a text to its bytes and back.
struct Encoding {
    Bytes (*toBytes)(std::string_view text);
    std::string (*toText)(ByteView bytes);
};

struct EncodeConst {
    /// Reading turns malformed bytes into U+FFFD.
    static constexpr Encoding UTF8{&BytesOf,
                                   [](ByteView bytes) { return EncodeUtf8(DecodeUtf8(TextOf(bytes))); }};
    /// The same: neither writes a byte-order mark.
    static constexpr Encoding UTF8_NoBOM = UTF8;
};

}  // namespace Astrolith
