/*
 * Runs the cash-out page: the view leaves the filling to three tab controllers, while its own
 * controller opens it, fetches the gift-card catalogue and listens for balance changes. The
 * catalogue is asked for with the player's country, and an empty answer leads to a request for the
 * fallback country. An accepted answer goes into the model first and then, if the page is open,
 * into the gift tab.
 */
#include "app/rewards/redeem/redeem_ui.h"

#include "app/rewards/redeem/redeem_models.h"
#include "app/rewards/redeem/redeem_tabs.h"
#include "app/shell/common/common_global.h"
#include "framework/core/modules/module_mgr.h"

namespace ProjectApp {
namespace {

using UI::C503_redeem::com_redeem;

/// Its catalogue serves every country that has none.
constexpr const char* kFallbackCountry = "US";

}  // namespace

void RedeemUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C503_redeem",
            .assetName = "com_redeem",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void RedeemUI::OnOpenBefore(const Arg&) {
    ui->btn_diamondToggle->onClick.Add(this, &RedeemUI::OnGiftTab);
    ui->btn_cashToggle->onClick.Add(this, &RedeemUI::OnPayPalTab);
    ui->btn_redeemToggle->onClick.Add(this, &RedeemUI::OnExchangeTab);
    ui->btn_giftWallet->onClick.Add(ctrl, &RedeemUICtrl::GiftWalletEvent);
    ui->btn_close->onClick.Add(ctrl, &RedeemUICtrl::CloseUI);

    gift = Make<GirtCardGCtrl>(ui->com_giftRedeem);
    payPal = Make<PayPalCardGCtrl>(ui->com_payPalRedeem);
    cash = Make<CashGCtrl>(ui->com_cashRedeem, ctrl->exchanges);
    SetGiftWalletTitle(GiftsType::diamondCard);
}

void RedeemUI::OnOpen(const Arg& args) {
    // An empty optional compares less than any value, so a missing type fails the first test,
    // `*type` is not reached and the tab is left alone.
    const std::optional<RedeemType> type = args.As<RedeemType>();
    if (type >= RedeemType::gift && type <= RedeemType::cash) SetUIStatus(static_cast<int>(*type));
}

void RedeemUI::Refresh() {
    SetGiftCardTopInfo();
    SetPayPalTopInfo();
    OnExchangeTab();
    // The page index doubles as the GiftsType, so the wallet pages and that enum must stay in
    // step. The exchange page has no such kind and leaves the title alone.
    if (UIStatus() != com_redeem::Showstatus_redeem) SetGiftWalletTitle(static_cast<GiftsType>(UIStatus()));
}

void RedeemUI::SetGiftCardListInfo() {
    gift->SetListInfo();
}

void RedeemUI::SetGiftCardTopInfo() {
    gift->SetTopInfo();
}

void RedeemUI::SetPayPalListInfo() {
    payPal->SetListInfo();
}

void RedeemUI::SetPayPalTopInfo() {
    payPal->SetTopInfo();
}

void RedeemUI::OnGiftTab() {
    SetGiftWalletTitle(GiftsType::diamondCard);
    SetGiftCardListInfo();
    SetGiftCardTopInfo();
}

void RedeemUI::OnPayPalTab() {
    SetGiftWalletTitle(GiftsType::palPayCard);
    SetPayPalListInfo();
    SetPayPalTopInfo();
}

void RedeemUI::OnExchangeTab() {
    cash->SetTopInfo();
    cash->SetRedeemInfo();
}

void RedeemUI::SetGiftWalletTitle(GiftsType type) {
    // The newest entry has to come first, since the title takes the front one.
    const std::vector<WalletEntry> entries = WalletEntriesOf(type);
    ui->btn_giftWallet->SetTitle(entries.empty() ? "GIFT WALLET" : entries.front().gift);
}

void RedeemUICtrl::OnInit() {
    giftCardModel = ModuleMgr::Instance()->GetModel<GiftCardModel>();
    exchanges = Make<AwaitedReplies>(S2C_credit2USD::kName);
}

void RedeemUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, &RedeemUICtrl::UpdataInfo);
    // The diamonds of an account info are taken over only after `Info_Updated` has gone out.
    Listen(ModelDispatcher::Instance(), ModelMsg::Database_UpdateCredit, &RedeemUICtrl::UpdataInfo);
}

void RedeemUICtrl::AddServerListener() {
    ListenServer(&RedeemUICtrl::OnS2C_gift_list);
}

void RedeemUICtrl::OpenUI(const Arg& args) {
    const Ref<CommonGlobal> global = CommonGlobal::Instance();
    if (!global->GiftSwitch()) return global->ShowTips("Function not open");
    // A page already open stays as it is, and the new `args` are dropped.
    if (IsOpen()) return;
    ViewCtrl::OpenUI(args);
    if (!giftCardModel->giftCardBaseList) OnPostGiftList(global->Country());
}

void RedeemUICtrl::GiftWalletEvent() {
    if (IsOpen()) uiCtrlDispatcher->Dispatch(UICtrlMsg::C_OpenGiftWalletUI, ui->UIStatus());
}

void RedeemUICtrl::UpdataInfo() {
    if (IsOpen()) ui->Refresh();
}

void RedeemUICtrl::OnPostGiftList(const std::string& country) {
    // Kept before sending, because the reply handler compares it with the fallback to decide
    // whether to ask again.
    giftCardModel->GiftCountry = country;
    SendRequest<C2S_gift_list>({.country = country});
}

void RedeemUICtrl::OnS2C_gift_list(const S2C_gift_list& reply) {
    // A list that was null stays null after an error, so the next opening asks again.
    if (reply.HasError()) return;
    const ListRef<Ref<DiamondTypeCardData>> offers = reply.data ? reply.data->gift_list : nullptr;
    // An empty list for "FR" sets `GiftCountry` to "US" and asks again; an empty list for "US" is
    // accepted, which keeps this from repeating without end.
    if (ItemsOf(offers).empty() && giftCardModel->GiftCountry != kFallbackCountry)
        return OnPostGiftList(kFallbackCountry);

    giftCardModel->giftCardBaseList = offers;
    // Done even when the page is closed, because the gift tab reads the flat list when it is next
    // made.
    giftCardModel->InitGiftCardList();
    if (!IsOpen()) return;
    ui->SetGiftCardListInfo();
    ui->SetGiftCardTopInfo();
}

}  // namespace ProjectApp
