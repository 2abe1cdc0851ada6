#include "framework/net/json_encrypt_util.h"

#include <stdexcept>

#include "framework/net/aes_encrypt_util.h"

namespace Astrolith {

namespace {

/// The width of the prefix's length field.
constexpr size_t msgFirstLength = 1;

}  // namespace

Bytes JsonEncryptUtil::BuildFrame(std::string_view prefix, std::string_view json, std::string_view key,
                                  std::string_view iVector) {
    if (prefix.size() > UINT8_MAX) throw std::invalid_argument("a frame's prefix has at most 255 characters");
    const Bytes cipher = AESEncryptUtil::Encrypt(json, key, iVector);
    return BytesOf(static_cast<char>(prefix.size()) + std::string(prefix) + TextOf(cipher));
}

std::string JsonEncryptUtil::Decrypt(ByteView data, std::string_view key, std::string_view iVector) {
    if (data.empty() || data.size() < msgFirstLength + data[0])
        throw std::invalid_argument("the frame is cut short");
    return AESEncryptUtil::Decrypt(data.subspan(msgFirstLength + data[0]), key, iVector);
}

std::string JsonEncryptUtil::Decrypt(ByteView data) {
    return Decrypt(data, EncryptConst::Get().AES_Key, EncryptConst::Get().AES_IVector);
}

}  // namespace Astrolith
