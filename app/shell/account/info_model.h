#pragma once

#include <string>

#include "app/prelude.h"
#include "app/protocol/account_messages.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

/// The account as the server last described it. Any block may be absent; the figures then read as zero.
class InfoModel : public BaseModel {
public:
    const Ref<S2C_info_data> infoData = Make<S2C_info_data>();

    Ref<Basic> basic() const { return infoData->basic; }
    /// For changes to the profile: a blank one is made when the server has sent none.
    Personal& EditPersonal();
    Ref<Invite> invite() const { return infoData->invite; }
    Ref<InviteWakeup> wakeup() const { return infoData->invite_wakeup; }

    bool GiftSwitch() const { return basic() && basic()->gifts_switch; }
    /// The nickname, or else the player's own referral code.
    std::string GetUserName() const;

    /// Invited friends.
    int Summary() const { return WakeupSummary().count; }
    /// Those of them who are not active.
    int ActivedNumber() const;
    int SummaryTotal() const { return WakeupSummary().total; }
    int SummaryPending() const { return WakeupSummary().pending; }

private:
    InviteWakeup_summary WakeupSummary() const;
};

/// The reply's `basic` as it was sent, which tells a member that was left out from one that is zero.
Json SentBasicOf(const S2C_info& reply);

}  // namespace ProjectApp
