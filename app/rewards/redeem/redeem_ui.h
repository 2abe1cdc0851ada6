#pragma once

#include "app/rewards/redeem/gift_wallet_ui.h"
#include "app/shell/view.h"
#include "app/ui_bindings/C503_redeem/bindings.h"
#include "framework/net/awaited_replies.h"

namespace ProjectApp {

class CashGCtrl;
class GiftCardModel;
class GirtCardGCtrl;
class PayPalCardGCtrl;
class RedeemUICtrl;

namespace Protocol {
struct S2C_gift_list;
}

/// The cash-out page: gift cards, PayPal and the diamond exchange. Its argument, a `RedeemType`, picks the
/// tab.
class RedeemUI : public View<UI::C503_redeem::com_redeem, RedeemUICtrl> {
public:
    using View::View;

    /// The tab in view.
    int UIStatus() const { return ui->cont_showStatus->SelectedIndex(); }
    void SetUIStatus(int page) { ui->cont_showStatus->SetSelectedIndex(page); }

    /// Shows the balances and the newest record again.
    void Refresh();
    void SetGiftCardListInfo();
    void SetGiftCardTopInfo();
    void SetPayPalListInfo();
    void SetPayPalTopInfo();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg& args) override;

    /// The package ties the tab buttons to their pages; these only refresh what comes into view.
    void OnGiftTab();
    void OnPayPalTab();
    void OnExchangeTab();

    /// The wallet's button names the newest redemption of that kind.
    void SetGiftWalletTitle(GiftsType type);

    Ref<GirtCardGCtrl> gift;
    Ref<PayPalCardGCtrl> payPal;
    Ref<CashGCtrl> cash;
};

class RedeemUICtrl : public ViewCtrl<RedeemUI, UICtrlMsg::C_OpenRedeemUI, UICtrlMsg::C_CloseRedeemUI> {
public:
    void OpenUI(const Arg& args = {}) override;
    void GiftWalletEvent();

    /// Outlive the page, which may close and open again before the answer.
    Ref<AwaitedReplies> exchanges;

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    void UpdataInfo();
    void OnPostGiftList(const std::string& country);
    void OnS2C_gift_list(const S2C_gift_list& reply);

    Ref<GiftCardModel> giftCardModel;
};

}  // namespace ProjectApp
