#pragma once

#include <string>
#include <vector>

#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C503_redeem/bindings.h"

namespace ProjectApp {

/// The two kinds of redemption, numbered like their tabs on the cash-out page.
enum class GiftsType { diamondCard = 0, palPayCard = 1 };

/// A past redemption of either kind.
struct WalletEntry {
    /// Unix seconds.
    int time = 0;
    /// What was redeemed, in words.
    std::string gift;
    int status = 0;
};

/// The account's records of that kind, newest first; none for any other value.
std::vector<WalletEntry> WalletEntriesOf(GiftsType type);

class GiftWalletItemGCtrl : public GCtrl<UI::C503_redeem::com_giftWalletIten> {
public:
    using GCtrl::GCtrl;

    void SetGiftWalletInfo(const WalletEntry& entry);

private:
    void SetStatus(int status);
};

class GiftWalletUICtrl;

/// Lists past redemptions as they stand when it opens. Its argument is the number of a `GiftsType`.
class GiftWalletUI : public View<UI::C503_redeem::com_giftWallet, GiftWalletUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;

    void RenderEntry(int index, const Ref<Widget>& row);

    std::vector<WalletEntry> entries_;
};

class GiftWalletUICtrl
    : public ViewCtrl<GiftWalletUI, UICtrlMsg::C_OpenGiftWalletUI, UICtrlMsg::C_CloseGiftWalletUI> {};

}  // namespace ProjectApp
