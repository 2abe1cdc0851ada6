/*
 * Sells a paid card and hands over to the card page once the account owns one. When it opens, the
 * view chooses between diamonds and video, and checkBtnStatus can later turn that choice to video.
 * A tap goes to the controller, which sends the purchase or shows the video. Neither route opens
 * the card itself: account info that names paid cards does so through launcherPayScratchMainUI,
 * which also runs at opening, so an owned card skips the sale.
 */
#include "app/games/pay_scratch/pay_scratch_buy_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/protocol/game_messages.h"
#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/login/login_model.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/timer_util.h"

namespace ProjectApp {
namespace {
// Pages of the buy button's controller c1, which has to keep them in this order.
constexpr int kDiamondsPage = 0;
constexpr int kVideoPage = 1;
/// By then the account info that follows a claim has arrived.
constexpr float kRecheckSeconds = 1;
}  // namespace

void PayScratchBuyUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G002_pay_scratch",
            .assetName = "com_buy_scratch_page",
            .layerType = UILayerType::Normal,
            .openMsg = UICtrlMsg::PayScratchUI_Open,
            .closeMsg = UICtrlMsg::PayScratchUI_Close};
}

void PayScratchBuyUI::OnOpenBefore(const Arg&) {
    ui->btn_help->onClick.Add(
        [] { UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::PayScratchHelpUI_Open); });
    ui->container->com_buy_num->text_diamond->SetText(ToText(ctrl->Price()));
    SetCanBuy(PreferencesMgr::Instance()->credit > ctrl->Price());
    // Runs after the choice by credit, so that the server's demand for a video overrides it.
    checkBtnStatus();
    timer = TimerUtil::GlobalTimer()->AddTimer(kRecheckSeconds, {this, &PayScratchBuyUI::checkBtnStatus});
    ui->container->com_btn_buy->onClick.Add(this, &PayScratchBuyUI::OnBuyClick);
}

void PayScratchBuyUI::OnClose() {
    // A recheck that is still due would otherwise reach the widgets of a closed page.
    if (timer) timer->Dispose();
}

void PayScratchBuyUI::SetCanBuy(bool value) {
    canBuy = value;
    ui->container->com_btn_buy->c1->SetSelectedIndex(canBuy ? kDiamondsPage : kVideoPage);
}

void PayScratchBuyUI::checkBtnStatus() {
    if (const Ref<PayScratcher> cards = ctrl->OwnedCards(); cards && cards->is_ad) SetCanBuy(false);
}

void PayScratchBuyUI::OnBuyClick() {
    // Holds back the video as well as a second purchase while a reply is awaited.
    if (ctrl->IsBuying()) return;
    if (!canBuy) {
        ctrl->BuyWithVideo();
    } else {
        ctrl->BuyWithDiamonds();
    }
}

void PayScratchUICtrl::OpenUI(const Arg& args) {
    if (IsOpen()) return;
    OpenAnother(args);
    // Comes after the page has opened, because CloseUI, which it calls, does nothing for a closed
    // page.
    launcherPayScratchMainUI();
    ChannelMgr::Instance()->SendStatisticEvent("payscratch_click");
}

void PayScratchUICtrl::CloseUI(const Arg& args) {
    if (!IsOpen()) return;
    ViewCtrl::CloseUI(args);
    ChannelMgr::Instance()->SendStatisticEvent("payscratch_click_back");
}

int PayScratchUICtrl::Price() const {
    const Ref<S2C_reg_login_data>& login = userModel->loginData;
    // Zero stands for a price that is not known yet, as long as the login data or its conf is
    // absent.
    return login && login->conf ? login->conf->pay_scratcher_price : 0;
}

Ref<PayScratcher> PayScratchUICtrl::OwnedCards() const {
    return infoModel->basic() ? infoModel->basic()->pay_scratcher : nullptr;
}

void PayScratchUICtrl::BuyWithDiamonds() {
    // Await ties the request to the replies named in OnInit; IsBuying reports true while one is
    // outstanding.
    purchases_->Await(SendRequest<C2S_buy_scratcher>({.cnt = 1}));
    ChannelMgr::Instance()->SendStatisticEvent("payscratch_click_buy");
}

void PayScratchUICtrl::BuyWithVideo() {
    ChannelMgr::Instance()->SendStatisticEvent("payscratch_click_video");
    ChannelMgr::Instance()->ShowVideoAd({this, &PayScratchUICtrl::OnVideoEnded});
}

void PayScratchUICtrl::OnInit() {
    userModel = ModuleMgr::Instance()->GetModel<LoginModel>();
    infoModel = ModuleMgr::Instance()->GetModel<InfoModel>();
    purchases_ = Make<AwaitedReplies>(S2C_buy_scratcher::kName);
}

void PayScratchUICtrl::AddServerListener() {
    ListenServer(&PayScratchUICtrl::OnS2C_info);
}

/// The model has taken the reply by now: its controller listens with priority.
void PayScratchUICtrl::OnS2C_info(const S2C_info& reply) {
    if (!IsOpen() || reply.HasError() || !reply.data || !reply.data->basic) return;
    if (reply.data->basic->pay_scratcher) launcherPayScratchMainUI();
}

void PayScratchUICtrl::OnVideoEnded(bool isWatched) {
    if (!isWatched) return;
    // This only asks for the card. The page stays until account info with a card left arrives in
    // OnS2C_info.
    SendRequest<C2S_add_game_cnt>({.game = scratcherType::pay_scratcher, .buy = false, .from = "video"});
    ChannelMgr::Instance()->SendStatisticEvent("payscratch_click_video_success");
}

bool PayScratchUICtrl::launcherPayScratchMainUI() {
    const Ref<PayScratcher> cards = OwnedCards();
    // No record and a count of zero both keep the buy page open. PayScratchMainUICtrl lowers the
    // count when it claims, so a last card goes from 1 to 0 and stops here.
    if (!cards || cards->left <= 0) return false;
    CloseUI();
    uiCtrlDispatcher->Dispatch(UICtrlMsg::PayScratchMainUI_Open);
    return true;
}

}  // namespace ProjectApp
