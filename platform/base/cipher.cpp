/*
 * Wraps OpenSSL's ciphers, Base64, random generator and digests. The AES and DES functions check
 * their sizes and then share RunCipher, which handles a whole message in one call; RandomText
 * draws on RandomBytes, and the digests end in DigestHex. Nothing is kept between calls, so a
 * message cannot be continued in a second one: each starts again from the vector it is given.
 */
#include "platform/base/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

const unsigned char* Raw(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// OpenSSL counts in int. Half its range leaves room for output that is longer than the input, such
// as Base64 with its 4 characters for 3 bytes.
int Length(std::size_t size) {
    if (size > std::numeric_limits<int>::max() / 2)
        throw std::length_error("too much data for the cipher library");
    return static_cast<int>(size);
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
    }
}

enum class Padding { None, Pkcs7 };

// OpenSSL reads as many key and vector bytes as the cipher needs and is not told how many there
// are, so callers must check both lengths first.
Bytes RunCipher(const EVP_CIPHER* cipher, ByteView input, std::string_view key, const unsigned char* iVector,
                bool encrypts, Padding padding) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 bytes under DES become 24. The surplus is cut off at the
    // end.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int tail = 0;
    // The order is fixed: padding is set on an initialised context, and the final step writes
    // behind what the update wrote. When decrypting with padding, that final step is what detects
    // bad padding.
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, Raw(key), iVector, encrypts) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) ||
        !EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), Length(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + written, &tail)) {
        // The error queue belongs to the thread, so an entry left there could be taken for the
        // failure of a later, unrelated call.
        ERR_clear_error();
        throw std::runtime_error("the cipher failed: the key or the data is wrong");
    }
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(tail));
    return output;
}

Bytes RunAesCbc(ByteView input, std::string_view key, std::string_view iVector, bool encrypts) {
    const EVP_CIPHER* aes = AesFor(key);
    if (iVector.size() != kAesBlockSize) throw std::invalid_argument("an AES vector has 16 bytes");
    if (input.size() % kAesBlockSize != 0)
        throw std::invalid_argument("the data is not a whole number of AES blocks");
    // Comes after the checks, so a wrong key or vector throws even when there is nothing to
    // encrypt.
    if (input.empty()) return {};
    return RunCipher(aes, input, key, Raw(iVector), encrypts, Padding::None);
}

Bytes RunDesCbc(ByteView input, ByteView key, ByteView iVector, bool encrypts) {
    constexpr std::size_t kDesBlockSize = 8;
    if (key.size() != kDesBlockSize || iVector.size() != kDesBlockSize)
        throw std::invalid_argument("a DES key and its vector have 8 bytes each");
    // Single DES needs the library's legacy module; triple DES with one key three times is the same cipher.
    const std::string single = TextOf(key);
    // Triple DES encrypts, decrypts and encrypts. With one key the first two passes cancel out,
    // which leaves a single encryption.
    return RunCipher(EVP_des_ede3_cbc(), input, single + single + single, iVector.data(), encrypts,
                     Padding::Pkcs7);
}

}  // namespace

Bytes EncryptAesCbc(ByteView plain, std::string_view key, std::string_view iVector) {
    return RunAesCbc(plain, key, iVector, true);
}

Bytes DecryptAesCbc(ByteView cipher, std::string_view key, std::string_view iVector) {
    return RunAesCbc(cipher, key, iVector, false);
}

Bytes EncryptDesCbc(ByteView plain, ByteView key, ByteView iVector) {
    return RunDesCbc(plain, key, iVector, true);
}

Bytes DecryptDesCbc(ByteView cipher, ByteView key, ByteView iVector) {
    return RunDesCbc(cipher, key, iVector, false);
}

std::string EncodeBase64(ByteView bytes) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // library also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), Length(bytes.size()));
    return text;
}

Bytes DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes padding anywhere and decodes it as zero bytes.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // The first foreign character may not come before the padding. "QQ==" passes, as its first "="
    // is at 2 = 4 - 2; "Q===" has it at 1 and throws. With no foreign character the search gives
    // npos, which is never smaller.
    if (packed.size() % 4 != 0 || packed.find_first_not_of(kAlphabet) < packed.size() - padding)
        throw std::invalid_argument("the text is not Base64");

    Bytes bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), Raw(packed), Length(packed.size()));
    // The library writes 3 bytes for every 4 characters, with zeros for the padding. "QQ==" gives
    // 3 bytes, of which only the first, "A", is data.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), Length(count)) != 1)
        throw std::runtime_error("the system's random generator failed");
    return bytes;
}

std::string RandomText(std::string_view alphabet, std::size_t length) {
    // One random byte picks one character, so those past the 256th could never be drawn.
    if (alphabet.empty() || alphabet.size() > 256)
        throw std::invalid_argument("an alphabet of 1 to 256 characters");
    // Bytes from the top, where fewer than a whole alphabet fit, would favour its first characters.
    const std::size_t usable = 256 - 256 % alphabet.size();
    std::string text;
    // Dropped bytes leave the text short, and the next round asks only for what is missing. More
    // than half of the byte values are always usable, so few rounds are needed.
    while (text.size() < length) {
        for (const std::uint8_t byte : RandomBytes(length - text.size())) {
            if (byte < usable && text.size() < length) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

namespace {

std::string DigestHex(const EVP_MD* kind, std::string_view name, ByteView bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr))
        throw std::runtime_error("the " + std::string(name) + " digest failed");
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    // The high half of the byte goes first, so 0x3A becomes "3a".
    for (const unsigned char byte : std::span(digest, size)) hex += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return hex;
}

}  // namespace

std::string Md5Hex(ByteView bytes) {
    return DigestHex(EVP_md5(), "MD5", bytes);
}

std::string Md5Hex(std::string_view text) {
    return Md5Hex(std::span(Raw(text), text.size()));
}

std::string Sha256Hex(std::string_view text) {
    return DigestHex(EVP_sha256(), "SHA-256", std::span(Raw(text), text.size()));
}

}  // namespace platform
