/*
 * Keeps announcements in order of priority, highest first, and hands their texts out one by one,
 * rewording check-in codes on the way out.
 */
#include "app/engagement/broadcast/broadcast_model.h"

#include <algorithm>

#include "app/protocol/account_messages.h"
#include "app/shell/common/common_global.h"
#include "platform/base/text.h"

namespace ProjectApp {

void BroadcastModel::AddBroadcast(const Ref<S2C_broadcast_data>& broadcast) {
    if (!broadcast || !broadcast->msg || broadcast->msg->def.empty()) return;
    // Strictly lower, so equals keep their order of arrival: a 3 added to 5, 3, 1 lands between
    // the 3 and the 1.
    const auto isLower = [&](const Ref<S2C_broadcast_data>& queued) { return queued->pri < broadcast->pri; };
    broadcastList.insert(std::ranges::find_if(broadcastList, isLower), broadcast);
}

std::optional<std::string> BroadcastModel::GetNewBroadcast() {
    if (broadcastList.empty()) return std::nullopt;
    const std::string text = broadcastList.front()->msg->def;
    broadcastList.erase(broadcastList.begin());
    return CheckInBroadCastTest(text);
}

std::string BroadcastModel::CheckInBroadCastTest(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '/');
    // Text without a slash, or with another first part, passes through unchanged.
    if (parts.size() < 2 || parts[0] != "Check In") return text;
    return "Congratulations on " + parts[1] +
           (CommonGlobal::Instance()->GiftSwitch() ? " get $1 cash gift" : " get 18000 diamonds");
}

}  // namespace ProjectApp
