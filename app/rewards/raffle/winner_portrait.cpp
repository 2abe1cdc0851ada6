/*
 * Sets a winner's flag and head, using address_ to tell a late head texture from the one now
 * wanted.
 */
#include "app/rewards/raffle/winner_portrait.h"

#include "app/protocol/reward_messages.h"
#include "app/shell/common/common_const.h"
#include "app/shell/common/common_load_mgr.h"
#include "platform/toolkit/image.h"

namespace ProjectApp {

void WinnerPortrait::Show(const HistoryInfo& winner) {
    const Ref<CommonLoadMgr> pictures = CommonLoadMgr::Instance();
    flag_->SetURL(pictures->GetFlag(winner.country.Str()));

    // Stored even when empty, so that a winner without a picture also shuts out an earlier one's
    // texture.
    address_ = winner.icon.Str();
    if (address_.empty()) return head_->SetURL(pictures->LoadGameVellumUrl(CommonConst::defaultHead));
    // Keeps its own copy of the address: if A's texture arrives after B was shown, it finds B in
    // address_ and is ignored.
    const auto showIfCurrent = [this, address = address_](const Ref<Texture>& texture) {
        if (address == address_) head_->SetTexture(texture);
    };
    pictures->GetHeadTextureOrUrl(address_, {this, showIfCurrent}, {head_, &Loader::SetURL});
}

}  // namespace ProjectApp
