#pragma once

#include "app/shell/g_ctrl.h"
#include "app/ui_bindings/C503_redeem/bindings.h"
#include "framework/net/awaited_replies.h"

/// The three tabs of the cash-out page. Each fills itself when it is made.
namespace ProjectApp {

class GiftCardModel;
class PayPalCardModel;

/// Gift cards for diamonds.
class GirtCardGCtrl : public GCtrl<UI::C503_redeem::com_giftRedeem> {
public:
    using GCtrl::GCtrl;

    void SetTopInfo();
    void SetListInfo();

private:
    void InitUI() override;
    void RenderCard(int index, const Ref<Widget>& row);

    Ref<GiftCardModel> giftCardModel;
};

/// Cash-outs from the cash balance.
class PayPalCardGCtrl : public GCtrl<UI::C503_redeem::com_payPalRedeem> {
public:
    using GCtrl::GCtrl;

    void SetTopInfo();
    void SetListInfo();

private:
    void InitUI() override;
    void RenderRow(int index, const Ref<Widget>& row);

    Ref<PayPalCardModel> payPalCardModel;
};

/// The exchange of diamonds for cash, one at a time.
class CashGCtrl : public GCtrl<UI::C503_redeem::com_cashRedeem> {
public:
    CashGCtrl(const Ref<Widget>& com, Ref<AwaitedReplies> exchanges)
        : GCtrl(com), exchanges_(std::move(exchanges)) {}

    void SetTopInfo();
    /// What the next exchange costs and gives.
    void SetRedeemInfo();

private:
    void InitUI() override;
    void OnRedeemEvent();

    const Ref<AwaitedReplies> exchanges_;
};

}  // namespace ProjectApp
