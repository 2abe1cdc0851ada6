#pragma once

#include <string>
#include <vector>

#include "app/protocol/reward_messages.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

struct RedeemVO;

/// One gift card of the flattened catalogue.
struct DiamondCardData {
    /// The server's id of the gift.
    int id = 0;
    std::string currency;
    std::string provider;
    /// The price in diamonds.
    int credit = 0;
    /// The face value.
    double amount = 0;
    int exprire = 0;
};

/// The gift cards on offer. They are asked for until one answer is accepted, and then kept for the run.
class GiftCardModel : public BaseModel {
public:
    const std::vector<Ref<DiamondCardData>>& GiftCardList() const { return mGiftCardList; }
    /// Flattens `giftCardBaseList`, without PayPal, which has a tab of its own.
    void InitGiftCardList();

    /// Of the last request.
    std::string GiftCountry;
    /// Null until an answer is accepted.
    ListRef<Ref<DiamondTypeCardData>> giftCardBaseList;

private:
    void OnInit() override { GiftCountry.clear(); }

    std::vector<Ref<DiamondCardData>> mGiftCardList;
};

/// The amounts that can be cashed out.
class PayPalCardModel : public BaseModel {
public:
    std::vector<Ref<RedeemVO>> payPalList;

private:
    void OnReadData() override;
};

/// What a cash-out row pays and costs, in the local currency.
double LocalAmountOf(const RedeemVO& row);

}  // namespace ProjectApp
