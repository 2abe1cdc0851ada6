#pragma once

#include "app/protocol/session_messages.h"
#include "server/world.h"

namespace server {

/// The preferences as the client last sent them. They are its word, and prove nothing.
struct KeptPreferences {
    static constexpr const char* kRecord = "preferences";

    Preferences values;

    RECORD_FIELDS(KeptPreferences, values)
};

/// Where the player found the game, as the device reports it; the last word counts.
struct InstallReferrer {
    static constexpr const char* kRecord = "install_referrer";

    std::string referrer;

    RECORD_FIELDS(InstallReferrer, referrer)
};

/// Finds or opens the account that the request names. Without `mayOpenAccount`, a login that would open one
/// is refused.
S2C_reg_login_data LogIn(World& world, const C2S_reg_login_data& request, bool mayOpenAccount = true);

/// The address of the table file of that version.
std::string TableUrl(const World& world, std::string_view version);

}  // namespace server
