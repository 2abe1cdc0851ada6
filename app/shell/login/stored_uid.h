#pragma once

#include <string>

namespace ProjectApp {

/// The user id that the device keeps between runs, enciphered with the build's keys. An id that those keys do
/// not open was stored under other keys, and is set aside rather than lost: when the settings file with its
/// keys comes back, so does the account.
class StoredUid {
public:
    /// Empty when none is stored that the keys open.
    static std::string Read();
    /// Replaces an id that the keys do not open, and says whether it did: a readable one is kept, and an
    /// empty one is never stored.
    static bool Write(const std::string& uid);
};

}  // namespace ProjectApp
