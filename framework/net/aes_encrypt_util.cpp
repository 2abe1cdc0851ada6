/*
 * Turns text into AES-CBC bytes and back, padding with zeros on the way in and cutting them off on
 * the way out.
 */
#include "framework/net/aes_encrypt_util.h"

#include "framework/core/app/app_const.h"
#include "framework/net/encode_const.h"
#include "platform/base/cipher.h"

namespace Astrolith {

EncryptConst::EncryptConst()
    : AES_Key(AppProjectInfo::Get().AESKey), AES_IVector(AppProjectInfo::Get().AESIVector) {}

Bytes AESEncryptUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iVector) {
    Bytes padded = BytesOf(text);
    // Rounds up to whole blocks of 16: 20 bytes become 32, while 16 and 0 stay as they are.
    padded.resize((padded.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize);
    return EncryptAesCbc(padded, key, iVector);
}

Bytes AESEncryptUtil::Encrypt(std::string_view text) {
    return Encrypt(text, EncryptConst::Get().AES_Key, EncryptConst::Get().AES_IVector);
}

std::string AESEncryptUtil::Decrypt(ByteView bytes, std::string_view key, std::string_view iVector) {
    std::string text = EncodeConst::UTF8.toText(DecryptAesCbc(bytes, key, iVector));
    // The first NUL marks where the padding starts. With none, as when the text filled its last
    // block, nothing is cut.
    if (const size_t end = text.find('\0'); end != 0 && end != text.npos) text.resize(end);
    return text;
}

std::string AESEncryptUtil::Decrypt(ByteView bytes) {
    return Decrypt(bytes, EncryptConst::Get().AES_Key, EncryptConst::Get().AES_IVector);
}

}  // namespace Astrolith
