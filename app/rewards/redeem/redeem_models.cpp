/*
 * Builds the flat list of gift cards from the nested offers, takes over the PayPal rows, and
 * converts a row's amount at the current rate.
 */
#include "app/rewards/redeem/redeem_models.h"

#include "app/shell/common/common_global.h"
#include "app/shell/tables/engagement_tables.h"

namespace ProjectApp {

void GiftCardModel::InitGiftCardList() {
    // Without this a second call would list the cards twice.
    mGiftCardList.clear();
    for (const Ref<DiamondTypeCardData>& offer : ItemsOf(giftCardBaseList)) {
        // PayPal offers are left out whole: offers with 3 and 2 gifts and a PayPal one with 4 give
        // 5 cards.
        if (!offer || offer->provider.Str() == "PayPal") continue;
        for (const Ref<Gifts>& gift : ItemsOf(offer->gifts)) {
            if (!gift) continue;
            mGiftCardList.push_back(Make<DiamondCardData>(DiamondCardData{.id = gift->id,
                                                                          .currency = gift->currency,
                                                                          .provider = offer->provider,
                                                                          .credit = gift->credit,
                                                                          .amount = gift->amount,
                                                                          .exprire = gift->expire}));
        }
    }
}

void PayPalCardModel::OnReadData() {
    payPalList = RedeemVOModel::Instance()->GetList();
}

// The balance check and the request both use this formula: at a rate of 20, an amount of 5 gives
// 100.
double LocalAmountOf(const RedeemVO& row) {
    return CommonGlobal::Instance()->UseRate() * row.amount;
}

}  // namespace ProjectApp
