#pragma once

#include "app/prelude.h"
#include "platform/base/record.h"

namespace ProjectApp {

/// The host's sign-in result, the text of its `onLoginBindToken` callback.
struct FirebaseUserInfo {
    bool isSuccess = false;
    /// The provider: "facebook" or "google".
    NullableString type;
    NullableString id;
    NullableString nick;
    NullableString icon;
    NullableString sex;
    NullableString mobile;
    NullableString email;
    NullableString firebase_token;

    RECORD_FIELDS(FirebaseUserInfo, isSuccess, type, id, nick, icon, sex, mobile, email, firebase_token)
};

/// What the host's share sheet offers: one text for WhatsApp and one for every other target.
struct ShareContent {
    std::string whatsapp;
    std::string more;

    RECORD_FIELDS(ShareContent, whatsapp, more)
};

}  // namespace ProjectApp
