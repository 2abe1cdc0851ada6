#pragma once

#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace platform {

inline constexpr std::size_t kAesBlockSize = 16;

/// AES in CBC mode over whole blocks, without padding. Both throw std::invalid_argument unless the key
/// has 16, 24 or 32 bytes, the vector 16 and the data a multiple of 16.
Bytes EncryptAesCbc(ByteView plain, std::string_view key, std::string_view iVector);
Bytes DecryptAesCbc(ByteView cipher, std::string_view key, std::string_view iVector);

/// DES in CBC mode with PKCS #7 padding. Both throw unless the key and the vector have 8 bytes each, and
/// decrypting also for bad padding.
Bytes EncryptDesCbc(ByteView plain, ByteView key, ByteView iVector);
Bytes DecryptDesCbc(ByteView cipher, ByteView key, ByteView iVector);

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(ByteView bytes);
/// Skips white space; throws std::invalid_argument for any other foreign character or a wrong length.
Bytes DecodeBase64(std::string_view text);

/// From the system's cryptographic generator, for what nobody may guess. Both throw std::runtime_error when
/// it fails.
Bytes RandomBytes(std::size_t count);
/// That many characters of `alphabet`, each as likely.
std::string RandomText(std::string_view alphabet, std::size_t length);

/// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(ByteView bytes);
std::string Md5Hex(std::string_view text);
/// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

}  // namespace platform
