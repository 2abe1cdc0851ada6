/*
 * Fills the three tabs from the models and from CommonGlobal, which supplies the balances, the
 * symbol and the player's country. `InitUI` binds the model, renderer or button and then calls the
 * same setters that the page calls later, so each setter reads the current figures again and can
 * be repeated. The two card lists take their rows from the models by index, and the exchange tab
 * only sends a request.
 */
#include "app/rewards/redeem/redeem_tabs.h"

#include "app/rewards/redeem/redeem_models.h"
#include "app/rewards/redeem/redeem_rows.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/tables/engagement_tables.h"
#include "framework/core/modules/module_mgr.h"
#include "platform/base/text.h"

namespace ProjectApp {
namespace {

template <class Tab>
void ShowCountry(const Tab& tab, const std::string& country) {
    tab.gld_flag->SetURL(CommonLoadMgr::Instance()->GetFlag(country));
    tab.text_country->SetText(country);
}

template <class Tab>
void ShowCash(const Tab& tab) {
    tab.text_symol->SetText(CommonGlobal::Instance()->Symol());
    tab.text_cash->SetText(CommonGlobal::Instance()->CashString());
}

}  // namespace

void GirtCardGCtrl::InitUI() {
    giftCardModel = ModuleMgr::Instance()->GetModel<GiftCardModel>();
    // The renderer is set before `SetListInfo` gives the count, so that there is something to fill
    // the rows with.
    ui->list_giftRedeem->itemRenderer = {this, &GirtCardGCtrl::RenderCard};
    SetTopInfo();
    SetListInfo();
}

void GirtCardGCtrl::SetTopInfo() {
    ui->text_diamond->SetText(CommonGlobal::Instance()->DiamondsString());
    // The country of the last catalogue request, which may be the fallback; the PayPal tab shows
    // the player's own.
    ShowCountry(*ui, giftCardModel->GiftCountry);
}

void GirtCardGCtrl::SetListInfo() {
    ui->list_giftRedeem->SetItemCount(static_cast<int>(giftCardModel->GiftCardList().size()));
}

void GirtCardGCtrl::RenderCard(int index, const Ref<Widget>& row) {
    // `at` throws past the end, so the list's count must be set anew whenever the model's cards
    // change.
    CtrlOf<CashCardGCtrl>(row)->SetData(giftCardModel->GiftCardList().at(index));
}

void PayPalCardGCtrl::InitUI() {
    payPalCardModel = ModuleMgr::Instance()->GetModel<PayPalCardModel>();
    ui->list_payPalRedeem->itemRenderer = {this, &PayPalCardGCtrl::RenderRow};
    SetTopInfo();
    SetListInfo();
}

void PayPalCardGCtrl::SetTopInfo() {
    ShowCash(*ui);
    ShowCountry(*ui, CommonGlobal::Instance()->Country());
}

void PayPalCardGCtrl::SetListInfo() {
    ui->list_payPalRedeem->SetItemCount(static_cast<int>(payPalCardModel->payPalList.size()));
}

void PayPalCardGCtrl::RenderRow(int index, const Ref<Widget>& row) {
    CtrlOf<CashRayPalGCtrl>(row)->SetData(payPalCardModel->payPalList.at(index));
}

void CashGCtrl::InitUI() {
    ui->btn_redeem->onClick.Add(this, &CashGCtrl::OnRedeemEvent);
    SetTopInfo();
    SetRedeemInfo();
}

void CashGCtrl::SetTopInfo() {
    ui->text_diamond->SetText(CommonGlobal::Instance()->DiamondsString());
    ShowCash(*ui);
}

void CashGCtrl::SetRedeemInfo() {
    const Ref<CommonGlobal> global = CommonGlobal::Instance();
    ui->text_diamondConsume->SetText(ToText(global->RedeemCashConsumeDiamonds()));
    ui->text_obtainCash->SetText(Format("{0:f2}", global->RedeemCashNumber()));
    ui->text_obtainCashSymol->SetText(global->Symol());
}

/// The answer only ends the wait: the new balances come with the account info that follows it.
void CashGCtrl::OnRedeemEvent() {
    // Clicks are dropped while an exchange is unanswered. The page's controller holds the same
    // object, so the wait survives closing and reopening the page.
    if (exchanges_->IsWaiting()) return;
    const Ref<CommonGlobal> global = CommonGlobal::Instance();
    // The rate is cut to whole diamonds before the test: a rate of 100.7 lets a balance of 100
    // through.
    if (global->Diamonds() < TruncateToInt(global->CreaditExchangeRate()))
        return global->ShowTips("NOT ENOUGH DIAMONDS");
    exchanges_->Await(
        SendRequest<C2S_credit2USD>({.credit = TruncateToInt(global->RedeemCashConsumeDiamonds())}));
}

}  // namespace ProjectApp
