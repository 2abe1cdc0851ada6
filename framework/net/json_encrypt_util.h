#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/files.h"

namespace Astrolith {

struct BaseC2SJsonProto;

/// The wire frame, the same in both directions: one byte n, n characters without meaning, then the enciphered
/// JSON text. The forms that take a key depend on no process-wide state, and serve the server too.
class JsonEncryptUtil {
public:
    /// `prefix` has at most 255 characters.
    static Bytes BuildFrame(std::string_view prefix, std::string_view json, std::string_view key,
                            std::string_view iVector);
    /// The JSON text of a frame. Throws for one that is cut short.
    static std::string Decrypt(ByteView data, std::string_view key, std::string_view iVector);

    static Bytes EncryptJsonProto(const BaseC2SJsonProto& jsonProtoMsg);
    static Bytes EncryptJsonProto(std::string_view protoName, const BaseC2SJsonProto& msg);
    /// The prefix is random, and as long as `protoLength` and the package name together, modulo 256.
    static Bytes Encrypt(int protoLength, std::string_view json);
    static std::string Decrypt(ByteView data);

    /// Digits and lower-case letters.
    static std::string GetRandomString(int length);
};

}  // namespace Astrolith
