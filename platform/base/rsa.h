#pragma once

#include "platform/base/files.h"

namespace platform {

/// Big-endian numbers. A public key has only the first two.
struct RsaKey {
    Bytes modulus;
    Bytes publicExponent;
    Bytes p;
    Bytes q;
    Bytes dModP;
    Bytes dModQ;
    Bytes qInverse;
    Bytes d;
};

/// `d` is padded to the length of the modulus, and the other private numbers to half of it.
RsaKey GenerateRsaKey(unsigned bits);

/// One block with PKCS #1 v1.5 padding. They throw for a faulty key, too much data or bad padding.
Bytes EncryptRsa(ByteView plain, const RsaKey& key);
Bytes DecryptRsa(ByteView cipher, const RsaKey& key);

}  // namespace platform
