#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/cipher.h"
#include "platform/base/text.h"

namespace Astrolith {

/// Standard Base64. Decoding skips white space and throws for any other foreign character or a wrong length.
/// Texts are always UTF-8 without a byte-order mark, so there is no encoding to choose.
class Base64EncodeUtil {
public:
    static std::string Base64EncodeString(ByteView source) { return EncodeBase64(source); }
    static Bytes Base64DecodeBytes(std::string_view result) { return DecodeBase64(result); }

    static std::string Base64Encode(std::string_view source) { return EncodeBase64(BytesOf(source)); }
    /// Bytes that are not UTF-8 become U+FFFD.
    static std::string Base64Decode(std::string_view result) {
        return EncodeUtf8(DecodeUtf8(TextOf(DecodeBase64(result))));
    }

    static std::string Base64EncodeUTF8NoBOM(std::string_view source) { return Base64Encode(source); }
    static std::string Base64DecodeUTF8NoBOM(std::string_view result) { return Base64Decode(result); }
};

}  // namespace Astrolith
