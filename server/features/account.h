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

/// Finds or opens the account that the request names.
S2C_reg_login_data LogIn(World& world, const C2S_reg_login_data& request);

/// The address of the table file of that version.
std::string TableUrl(const World& world, std::string_view version);

}  // namespace server
