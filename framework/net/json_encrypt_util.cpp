/*
 * Builds and opens the frames that carry JSON text. The sending forms all end in BuildFrame, with
 * a random prefix and the keys from EncryptConst; Decrypt reads the length byte, skips that many
 * bytes and deciphers the rest. Both ends must hold the same key and vector, while the prefix
 * needs no agreement.
 */
#include "framework/net/json_encrypt_util.h"

#include <stdexcept>

#include "framework/core/app/app_const.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/json_proto.h"
#include "framework/net/serialize_util.h"
#include "platform/engine/random.h"

namespace Astrolith {

namespace {

/// The width of the prefix's length field.
constexpr size_t msgFirstLength = 1;
constexpr std::string_view randomKey = "0123456789qwertyuiopasdfghjklzxcvbnm";

}  // namespace

Bytes JsonEncryptUtil::BuildFrame(std::string_view prefix, std::string_view json, std::string_view key,
                                  std::string_view iVector) {
    // The length field is one byte: 256 would be written as 0, and the reader would start
    // deciphering inside the prefix.
    if (prefix.size() > UINT8_MAX) throw std::invalid_argument("a frame's prefix has at most 255 characters");
    const Bytes cipher = AESEncryptUtil::Encrypt(json, key, iVector);
    return BytesOf(static_cast<char>(prefix.size()) + std::string(prefix) + TextOf(cipher));
}

std::string JsonEncryptUtil::Decrypt(ByteView data, std::string_view key, std::string_view iVector) {
    // Emptiness is tested first because data[0] is read next. A first byte of 5 asks for at least
    // 6 bytes in all.
    if (data.empty() || data.size() < msgFirstLength + data[0])
        throw std::invalid_argument("the frame is cut short");
    return AESEncryptUtil::Decrypt(data.subspan(msgFirstLength + data[0]), key, iVector);
}

Bytes JsonEncryptUtil::EncryptJsonProto(const BaseC2SJsonProto& jsonProtoMsg) {
    return EncryptJsonProto(jsonProtoMsg.type, jsonProtoMsg);
}

Bytes JsonEncryptUtil::EncryptJsonProto(std::string_view protoName, const BaseC2SJsonProto& msg) {
    return Encrypt(static_cast<int>(protoName.size()), SerializeUtil::ToJson(msg));
}

Bytes JsonEncryptUtil::Encrypt(int protoLength, std::string_view json) {
    // The cast keeps the low 8 bits: 250 and 20 make 270, which becomes 14. The prefix thus stays
    // within BuildFrame's limit.
    const auto prefixLength = static_cast<uint8_t>(protoLength + AppConst::Get().PackageName.size());
    return BuildFrame(GetRandomString(prefixLength), json, EncryptConst::Get().AES_Key,
                      EncryptConst::Get().AES_IVector);
}

std::string JsonEncryptUtil::GetRandomString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += randomKey[Random::Range(0, static_cast<int>(randomKey.size()))];
    return text;
}

std::string JsonEncryptUtil::Decrypt(ByteView data) {
    return Decrypt(data, EncryptConst::Get().AES_Key, EncryptConst::Get().AES_IVector);
}

}  // namespace Astrolith
