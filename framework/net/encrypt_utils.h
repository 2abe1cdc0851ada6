#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/files.h"
#include "platform/base/nullable_string.h"

// Ciphers and digests for talking to systems that ask for them. None is strong enough to guard a new secret.

namespace Astrolith {

struct MD5EncryptUtil {
    /// Upper-case digits; null for an empty text.
    static NullableString GetStringMD5(std::string_view str);
    /// Lower-case digits. Throws when the file cannot be read.
    static std::string GetFileMD5(const std::string& file);
};

/// One block with PKCS #1 v1.5 padding. Keys are XML texts: `<RSAKeyValue><Modulus>…`, numbers in Base64.
struct RSAEncryptUtil {
    /// A new pair of 1024 bits.
    static void GenerateKey(std::string& privateKey, std::string& publicKey);
    static Bytes Encrypt(ByteView data, std::string_view publicKey);
    static Bytes Decrypt(ByteView data, std::string_view privateKey);
};

/// CBC mode with PKCS #7 padding; the key and the vector have 8 bytes each.
struct DESEncryptUtil {
    static Bytes Encrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV);
    static Bytes Decrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV);
};

/// Scrambles a buffer in place with a repeating key, the setting "xor_key".
struct XorEncryptUtil : ProcessWide<XorEncryptUtil> {
    XorEncryptUtil();

    static Bytes& Encrypt(Bytes& buffer);
    static Bytes& Decrypt(Bytes& buffer) { return Encrypt(buffer); }
    /// These also read the result as UTF-8.
    static std::string EncryptString(Bytes& buffer);
    static std::string DecryptString(Bytes& buffer) { return EncryptString(buffer); }

    std::array<uint8_t, 12> key{};
};

}  // namespace Astrolith
