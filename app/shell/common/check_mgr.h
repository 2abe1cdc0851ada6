#pragma once

#include <string_view>

#include "app/prelude.h"
#include "framework/core/managers/mgr.h"

namespace ProjectApp {

/// Checks of what the player types.
class CheckMgr : public BaseMgr<CheckMgr> {
public:
    /// Anything that is not blank and not meant as an e-mail address.
    bool CheckPhone(std::string_view phone) const;
    /// Words joined by single "-", "+" or "." signs, then "@", then words joined by single "-" or "." signs,
    /// of which at least one is a ".". A word is letters, digits and "_" of any script.
    bool IsEmail(std::string_view email) const;
};

}  // namespace ProjectApp
