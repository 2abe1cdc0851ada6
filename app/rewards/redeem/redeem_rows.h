#pragma once

#include "app/shell/g_ctrl.h"
#include "app/ui_bindings/C503_redeem/bindings.h"

/// The rows of the cash-out page. Each opens the redemption form, which shows it again as its header.
namespace ProjectApp {

/// A gift card; its data is a `DiamondCardData`.
class CashCardGCtrl : public GCtrl<UI::C503_redeem::com_card> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
};

/// A PayPal cash-out; its data is a `RedeemVO`.
class CashRayPalGCtrl : public GCtrl<UI::C503_redeem::com_payPal> {
public:
    using GCtrl::GCtrl;

private:
    void AddListener() override;
    void OnFreshView() override;
};

}  // namespace ProjectApp
