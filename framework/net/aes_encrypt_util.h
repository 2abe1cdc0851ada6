#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/files.h"

namespace Astrolith {

/// The secrets shared with the server, 16 characters each; first filled from AppProjectInfo. Never log them.
struct EncryptConst : ProcessWide<EncryptConst> {
    EncryptConst();

    std::string AES_Key;
    std::string AES_IVector;
};

/// AES-CBC with zero padding. The forms without a key use EncryptConst. A bad key, vector or length throws;
/// a wrong key does not, and gives a text of random characters.
class AESEncryptUtil {
public:
    static Bytes Encrypt(std::string_view text, std::string_view key, std::string_view iVector);
    static Bytes Encrypt(std::string_view text);

    /// Valid UTF-8, cut at the first NUL unless the text begins with one.
    static std::string Decrypt(ByteView bytes, std::string_view key, std::string_view iVector);
    static std::string Decrypt(ByteView bytes);
};

}  // namespace Astrolith
