#pragma once

#include "app/prelude.h"
#include "app/protocol/session_messages.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

/// What the last login brought.
class LoginModel : public BaseModel {
public:
    /// Empty before the first login, and replaced by each. Its `basic` and `personal` are InfoModel's too.
    Ref<S2C_reg_login_data> loginData;
    /// The account's very first login.
    bool isNewUser = false;
};

}  // namespace ProjectApp
