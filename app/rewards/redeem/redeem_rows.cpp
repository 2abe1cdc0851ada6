/*
 * Fills a cash-out row from the record last given to it and turns a click into the message that
 * opens the redemption form. The click handlers read `mData` when they run, so a row that was
 * given another record sends that one. A row whose data yields no record of its type is left as it
 * was.
 */
#include "app/rewards/redeem/redeem_rows.h"

#include <algorithm>

#include "app/rewards/redeem/redeem_models.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "app/shell/tables/engagement_tables.h"

namespace ProjectApp {
namespace {

using UI::C503_redeem::btn_card;

/// The colour of the price button on a provider's card.
struct ProviderStyle {
    std::string_view provider;
    int page;
};

// The match is exact and minds case: "Google play" finds the blue button, while "Google Play"
// would find no entry and get the plain card.
constexpr ProviderStyle kProviderStyles[] = {
    {"Amazon", btn_card::Showstatus_orange},
    {"Xbox Live", btn_card::Showstatus_orange},
    {"Google play", btn_card::Showstatus_blue},
    {"iTunes", btn_card::Showstatus_blue},
    {"PayPal", btn_card::Showstatus_blue},
    {"Steam Wallet", btn_card::Showstatus_green},
    {"Playstation Network", btn_card::Showstatus_green},
};

}  // namespace

void CashCardGCtrl::AddListener() {
    ui->btn_card->onClick.Add(this,
                              [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCashLoginUI, mData); });
}

void CashCardGCtrl::OnFreshView() {
    const Ref<DiamondCardData> info = mData.AsRef<DiamondCardData>();
    if (!info) return;
    ui->text_symbol->SetText(info->currency);
    ui->text_cashNumber->SetText(ToText(info->amount));
    ui->btn_card->text_diamondNumber->SetText(ToText(info->credit));
    ui->cont_showStatus->SetSelectedPage(info->provider);

    // Without a match this is the end of the table, so `style` may be read only once `isKnown`
    // holds.
    const auto* style = std::ranges::find(kProviderStyles, info->provider, &ProviderStyle::provider);
    const bool isKnown = style != std::end(kProviderStyles);
    if (isKnown) ui->btn_card->cont_showStatus->SetSelectedIndex(style->page);
    // Any other provider gets a plain card with its name, rather than the card of the first page.
    ui->Child("provider_card")->SetVisible(isKnown);
    // Emptied for a known provider, so that a row filled again does not keep an earlier name.
    ui->Child<TextField>("provider_name")->SetText(isKnown ? "" : info->provider);
}

void CashRayPalGCtrl::AddListener() {
    ui->onClick.Add(this, [this] { uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenCashLoginUI, mData); });
}

void CashRayPalGCtrl::OnFreshView() {
    const Ref<RedeemVO> info = mData.AsRef<RedeemVO>();
    if (!info) return;
    // The symbol is escaped because the text carries markup, where a bracket in it could be read
    // as a tag.
    ui->text_Paypal->SetText(Format("reach [color=#FFFF00]{0}{1:f2}[/color] to cash out to paypal",
                                    TextField::Escape(CommonGlobal::Instance()->Symol()),
                                    LocalAmountOf(*info)));
}

}  // namespace ProjectApp
