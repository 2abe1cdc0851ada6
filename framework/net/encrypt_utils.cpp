#include "framework/net/encrypt_utils.h"

#include <algorithm>
#include <stdexcept>

#include "framework/net/encode_const.h"
#include "platform/base/cipher.h"
#include "platform/base/rsa.h"
#include "platform/base/settings.h"

namespace Astrolith {
namespace {

constexpr unsigned kRsaBits = 1024;
constexpr std::string_view kKeyElement = "RSAKeyValue";
constexpr std::pair<std::string_view, Bytes RsaKey::*> kNumberElements[] = {
    {"Modulus", &RsaKey::modulus},
    {"Exponent", &RsaKey::publicExponent},
    {"P", &RsaKey::p},
    {"Q", &RsaKey::q},
    {"DP", &RsaKey::dModP},
    {"DQ", &RsaKey::dModQ},
    {"InverseQ", &RsaKey::qInverse},
    {"D", &RsaKey::d}};

std::string Element(std::string_view name, std::string_view content) {
    return Format("<{0}>{1}</{0}>", name, content);
}

/// Empty when there is no such element.
std::string_view ContentOf(std::string_view xml, std::string_view name) {
    const std::string opening = Format("<{0}>", name);
    const size_t start = xml.find(opening);
    const size_t end = xml.find(Format("</{0}>", name), start);
    return end == xml.npos ? "" : xml.substr(start, end - start).substr(opening.size());
}

std::string WriteKey(const RsaKey& key) {
    std::string numbers;
    for (const auto& [name, member] : kNumberElements) {
        if (!(key.*member).empty()) numbers += Element(name, EncodeBase64(key.*member));
    }
    return Element(kKeyElement, numbers);
}

RsaKey ReadKey(std::string_view xml) {
    RsaKey key;
    for (const auto& [name, member] : kNumberElements) key.*member = DecodeBase64(ContentOf(xml, name));
    if (key.modulus.empty() || key.publicExponent.empty())
        throw std::invalid_argument("the text is no RSA key");
    return key;
}

}  // namespace

NullableString MD5EncryptUtil::GetStringMD5(std::string_view str) {
    if (str.empty()) return nullptr;
    return ToUpper(Md5Hex(str));
}

std::string MD5EncryptUtil::GetFileMD5(const std::string& file) {
    const std::optional<std::string> content = ReadFile(file);
    if (!content) throw std::runtime_error("GetFileMD5 fail error: Cannot read " + file);
    return Md5Hex(*content);
}

void RSAEncryptUtil::GenerateKey(std::string& privateKey, std::string& publicKey) {
    const RsaKey key = GenerateRsaKey(kRsaBits);
    privateKey = WriteKey(key);
    publicKey = WriteKey({.modulus = key.modulus, .publicExponent = key.publicExponent});
}

Bytes RSAEncryptUtil::Encrypt(ByteView data, std::string_view publicKey) {
    return EncryptRsa(data, ReadKey(publicKey));
}

Bytes RSAEncryptUtil::Decrypt(ByteView data, std::string_view privateKey) {
    return DecryptRsa(data, ReadKey(privateKey));
}

Bytes DESEncryptUtil::Encrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV) {
    return EncryptDesCbc(data, desrgbKey, desrgbIV);
}

Bytes DESEncryptUtil::Decrypt(ByteView data, ByteView desrgbKey, ByteView desrgbIV) {
    return DecryptDesCbc(data, desrgbKey, desrgbIV);
}

XorEncryptUtil::XorEncryptUtil() {
    const std::string& setting = Settings::Get().Text("xor_key");
    if (setting.size() != key.size())
        throw std::runtime_error(Format("The setting \"xor_key\" must have {0} characters", key.size()));
    std::ranges::copy(setting, key.begin());
}

Bytes& XorEncryptUtil::Encrypt(Bytes& buffer) {
    const auto& key = Get().key;
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= key[i % key.size()];
    return buffer;
}

std::string XorEncryptUtil::EncryptString(Bytes& buffer) {
    return EncodeConst::UTF8.toText(Encrypt(buffer));
}

}  // namespace Astrolith
