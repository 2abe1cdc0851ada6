/*
 * Wraps the Base64 functions for raw bytes and for text, where an Encoding turns the text into
 * bytes before encoding and back into text after decoding.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/net/encode_const.h"
#include "platform/base/cipher.h"

namespace Astrolith {

/// Standard Base64. Decoding skips white space and throws for any other foreign character or a wrong length.
class Base64EncodeUtil {
public:
    // Three bytes become four characters, and a shorter rest is padded to four: 5 bytes give 8
    // characters.
    static std::string Base64EncodeString(ByteView source) { return EncodeBase64(source); }
    static Bytes Base64DecodeBytes(std::string_view result) { return DecodeBase64(result); }

    static std::string Base64Encode(const Encoding& encoding, std::string_view source) {
        return EncodeBase64(encoding.toBytes(source));
    }
    static std::string Base64Decode(const Encoding& encoding, std::string_view result) {
        return encoding.toText(DecodeBase64(result));
    }

    // The forms from here on fix the encoding. Decode with the partner of the form that encoded,
    // so that both directions use the same Encoding.
    static std::string Base64Encode(std::string_view source) {
        return Base64Encode(EncodeConst::UTF8, source);
    }
    static std::string Base64Decode(std::string_view result) {
        return Base64Decode(EncodeConst::UTF8, result);
    }
    static std::string Base64EncodeUTF8NoBOM(std::string_view source) {
        return Base64Encode(EncodeConst::UTF8_NoBOM, source);
    }
    static std::string Base64DecodeUTF8NoBOM(std::string_view result) {
        return Base64Decode(EncodeConst::UTF8_NoBOM, result);
    }
};

}  // namespace Astrolith
