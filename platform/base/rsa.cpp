#include "platform/base/rsa.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

struct Free {
    void operator()(BIGNUM* number) const { BN_clear_free(number); }
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
    void operator()(OSSL_PARAM* parameters) const { OSSL_PARAM_free(parameters); }
    void operator()(OSSL_PARAM_BLD* builder) const { OSSL_PARAM_BLD_free(builder); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

struct Field {
    Bytes RsaKey::*member;
    const char* name;
    /// Its least length, in halves of the modulus.
    int halves;
};

constexpr Field kFields[] = {
    {&RsaKey::modulus, OSSL_PKEY_PARAM_RSA_N, 2},
    {&RsaKey::publicExponent, OSSL_PKEY_PARAM_RSA_E, 0},
    {&RsaKey::p, OSSL_PKEY_PARAM_RSA_FACTOR1, 1},
    {&RsaKey::q, OSSL_PKEY_PARAM_RSA_FACTOR2, 1},
    {&RsaKey::dModP, OSSL_PKEY_PARAM_RSA_EXPONENT1, 1},
    {&RsaKey::dModQ, OSSL_PKEY_PARAM_RSA_EXPONENT2, 1},
    {&RsaKey::qInverse, OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 1},
    {&RsaKey::d, OSSL_PKEY_PARAM_RSA_D, 2},
};

void Require(bool isDone) {
    if (isDone) return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    throw std::runtime_error(std::string("the RSA cipher failed: ") +
                             (reason ? reason : "the key is faulty"));
}

Owned<EVP_PKEY> Import(const RsaKey& key) {
    const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new());
    Require(builder != nullptr);
    // The builder only points at the numbers.
    std::vector<Owned<BIGNUM>> numbers;
    for (const Field& field : kFields) {
        const Bytes& bytes = key.*field.member;
        if (bytes.empty()) continue;
        Require(bytes.size() <= OPENSSL_RSA_MAX_MODULUS_BITS / 8);
        numbers.emplace_back(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
        Require(numbers.back() && OSSL_PARAM_BLD_push_BN(builder.get(), field.name, numbers.back().get()));
    }

    const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* imported = nullptr;
    Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
            EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_KEYPAIR, parameters.get()) > 0);
    return Owned<EVP_PKEY>(imported);
}

Bytes Run(ByteView input, const RsaKey& key, decltype(&EVP_PKEY_encrypt_init) begin,
          decltype(&EVP_PKEY_encrypt) apply) {
    const Owned<EVP_PKEY> imported = Import(key);
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(imported.get(), nullptr));
    Bytes output(key.modulus.size());
    size_t length = output.size();
    Require(context && begin(context.get()) > 0 &&
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
            apply(context.get(), output.data(), &length, input.empty() ? output.data() : input.data(),
                  input.size()) > 0);
    output.resize(length);
    return output;
}

}  // namespace

RsaKey GenerateRsaKey(unsigned bits) {
    const Owned<EVP_PKEY> generated(EVP_RSA_gen(bits));
    Require(generated != nullptr);
    const int half = EVP_PKEY_get_size(generated.get()) / 2;

    RsaKey key;
    for (const Field& field : kFields) {
        BIGNUM* raw = nullptr;
        Require(EVP_PKEY_get_bn_param(generated.get(), field.name, &raw));
        const Owned<BIGNUM> number(raw);
        const int length = std::max(BN_num_bytes(raw), field.halves * half);
        (key.*field.member).resize(static_cast<size_t>(length));
        BN_bn2binpad(raw, (key.*field.member).data(), length);
    }
    return key;
}

Bytes EncryptRsa(ByteView plain, const RsaKey& key) {
    return Run(plain, key, &EVP_PKEY_encrypt_init, &EVP_PKEY_encrypt);
}

Bytes DecryptRsa(ByteView cipher, const RsaKey& key) {
    if (key.d.empty()) throw std::invalid_argument("decrypting needs a private RSA key");
    return Run(cipher, key, &EVP_PKEY_decrypt_init, &EVP_PKEY_decrypt);
}

}  // namespace platform
