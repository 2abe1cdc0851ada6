#pragma once

#include <string>

#include "app/prelude.h"

namespace ProjectApp {

namespace Protocol {
struct Conf;
struct C2S_reg_login_data;
struct S2C_reg_login_data;
}  // namespace Protocol

/// The folder of what the server configures at login, and the copy of the operation configuration in it.
/// The server leaves that configuration out of its reply when the request proves that the copy is current.
class ConfigCache {
public:
    /// Empties the folder when the app's version code has grown, and makes it when it is missing.
    static void PrepareFolder();

    /// Reads the copy and, when it is sound, names its hash in the request.
    void CheckLocalOperationConfig(C2S_reg_login_data& request);
    /// Stores the reply's configuration, or gives a reply without one the copy read for its request.
    void SetOperationConfig(S2C_reg_login_data& reply);

    bool HasOperationConfig() const { return hasOperationConfig; }
    /// Whether a copy was ever found unreadable in this run.
    bool IsCrackOperationConfig() const { return isCrackOperationConfig; }

private:
    static void CheckApkInstall();
    static void CreateDirectory();
    static void DeleteDirectory();

    std::string operationConfigHash;
    Ref<Conf> operationConfig;
    bool hasOperationConfig = false;
    bool isCrackOperationConfig = false;
};

/// How the device keeps the user id and both configurations: Base64 of the AES encryption.
std::string EncipherStoredText(std::string_view text);
/// Throws for a text that is not in that form.
std::string DecipherStoredText(std::string_view stored);

}  // namespace ProjectApp
