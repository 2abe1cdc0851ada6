/*
 * Takes a gift card or cash row from the choice to the server's answer. EmailLogin checks the
 * addresses and the balance and keeps the address in checkedEmail_, where it waits while the
 * player signs in or has the phone checked. BindLoginTokenFinish and BindMobileFinish each pick
 * the press up where it stopped, and RedeemCard uses it up in sending the request. From then on
 * isAwaitingAnswer_ holds back new presses until the answer comes or is lost. form_ ties a request
 * to the form that sent it.
 */
#include "app/rewards/redeem/redeem_login_ui.h"

#include "app/channel/channel.h"
#include "app/protocol/account_messages.h"
#include "app/rewards/redeem/redeem_models.h"
#include "app/rewards/redeem/redeem_rows.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/common/check_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/tables/engagement_tables.h"
#include "framework/core/time/timer_util.h"

namespace ProjectApp {
namespace {

using UI::C503_redeem::com_login;

constexpr const char* kSuccessText =
    "Congratulations!You have successfully redeemed! The gift card will reach your account in 3~7 Days!";
constexpr float kRecordsDelaySeconds = 1;

// Hands the condition back, so checks joined with && stop at the first failure and show one tip.
bool Demand(bool condition, const char* tip) {
    if (!condition) CommonGlobal::Instance()->ShowTips(tip);
    return condition;
}

}  // namespace

void RedeemLoginUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "C503_redeem",
            .assetName = "com_login",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void RedeemLoginUI::OnOpenBefore(const Arg&) {
    cardCtrl = Make<CashCardGCtrl>(ui->com_card);
    rayPalCtrl = Make<CashRayPalGCtrl>(ui->com_raypal);
    ui->btn_redeem->onClick.Add(ctrl, &RedeemLoginUICtrl::EmailLogin);
    ui->btn_facebook->onClick.Add(ctrl, &RedeemLoginUICtrl::FacebookLogin);
    ui->btn_google->onClick.Add(ctrl, &RedeemLoginUICtrl::GoogleLogin);
    ui->btn_close->onClick.Add(ctrl, &RedeemLoginUICtrl::CloseUI);
}

void RedeemLoginUI::ShowChoice() {
    if (ctrl->diamondCard) {
        cardCtrl->SetData(ctrl->diamondCard);
        SetRedeemTypeStatus(com_login::Topshow_giftCard);
    } else if (ctrl->paypalCard) {
        rayPalCtrl->SetData(ctrl->paypalCard);
        SetRedeemTypeStatus(com_login::Topshow_paypalCard);
    }
}

void RedeemLoginUICtrl::OnInit() {
    // One tracker for each kind of reply; both report a loss to the same method, as the form has
    // one request at most under way.
    giftRedemptions_ =
        Make<AwaitedReplies>(S2C_redeem::kName, Action<>{this, &RedeemLoginUICtrl::OnAnswerLost});
    cashRedemptions_ =
        Make<AwaitedReplies>(S2C_redeem_cash::kName, Action<>{this, &RedeemLoginUICtrl::OnAnswerLost});
}

void RedeemLoginUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::BindLoginTokenFinish, &RedeemLoginUICtrl::BindLoginTokenFinish);
    Listen(ctrlDispatcher, CtrlMsg::BindMobileFinish, &RedeemLoginUICtrl::BindMobile);
}

void RedeemLoginUICtrl::AddServerListener() {
    ListenServer(&RedeemLoginUICtrl::OnS2C_redeemGifts);
    ListenServer(&RedeemLoginUICtrl::OnS2C_redeemCash);
}

void RedeemLoginUICtrl::OpenUI(const Arg& args) {
    if (!IsOpen()) {
        // The last form may have been closed without this controller's knowledge.
        Forget();
        Choose(args);
        OpenAnother(args);
    } else if (!args.IsEmpty() && Choose(args)) {
        ui->SetUIStatus(com_login::Showstatus_email);
        ui->ShowChoice();
    }
}

void RedeemLoginUICtrl::CloseUI(const Arg& args) {
    ViewCtrl::CloseUI(args);
    Forget();
}

void RedeemLoginUICtrl::Forget() {
    Choose({});
    isAwaitingAnswer_ = false;
    // The new number makes an answer to an old form stale: a request sent as form 1 no longer
    // matches once closing has made form_ 2.
    ++form_;
}

bool RedeemLoginUICtrl::Choose(const Arg& choice) {
    const Ref<DiamondCardData> card = choice.AsRef<DiamondCardData>();
    const Ref<RedeemVO> row = choice.AsRef<RedeemVO>();
    if (card == diamondCard && row == paypalCard) return false;
    diamondCard = card;
    paypalCard = row;
    checkedEmail_.reset();
    return true;
}

void RedeemLoginUICtrl::EmailLogin() {
    if (!IsOpen() || isAwaitingAnswer_) return;
    // An earlier press must not live on if this one is refused, or a later sign-in would redeem
    // with its address.
    checkedEmail_.reset();
    if (!JudgeEmail() || !JudgeConsumption()) return;

    checkedEmail_ = ui->Email();
    if (HasSignedInPress()) {
        CheckMobile();
    } else {
        ui->SetUIStatus(com_login::Showstatus_login);
    }
}

void RedeemLoginUICtrl::FacebookLogin() {
    if (IsOpen() && !isAwaitingAnswer_) Channel::Current()->facebookLogin();
}

void RedeemLoginUICtrl::GoogleLogin() {
    if (IsOpen() && !isAwaitingAnswer_) Channel::Current()->googleLogin();
}

// Blank, shape and equality are asked in this order. One well-formed address is enough for the
// second test, since the third demands that both be the same; a good address beside a mistyped one
// thus gives EMAIL NOT EQUAL.
bool RedeemLoginUICtrl::JudgeEmail() const {
    const std::string email = ui->Email();
    const std::string retyped = ui->RetypeEmail();
    const Ref<CheckMgr> check = CheckMgr::Instance();
    return Demand(!email.empty() && !retyped.empty(), "EMAIL IS BLANK") &&
           Demand(check->IsEmail(email) || check->IsEmail(retyped), "EMAIL NOT RIGHT") &&
           Demand(email == retyped, "EMAIL NOT EQUAL");
}

// An exact balance is enough: at a rate of 20, a row of amount 5 needs 100 in cash. With nothing
// chosen the result is false without a tip.
bool RedeemLoginUICtrl::JudgeConsumption() const {
    const Ref<CommonGlobal> global = CommonGlobal::Instance();
    if (diamondCard) return Demand(global->Diamonds() >= diamondCard->credit, "NOT ENOUGH DIAMONDS");
    return paypalCard && Demand(global->Cash() >= LocalAmountOf(*paypalCard), "NOT ENOUGH CASH");
}

// Guards both continuations: a sign-in or phone message that comes without a waiting press, or
// after the form has closed, starts no redemption.
bool RedeemLoginUICtrl::HasSignedInPress() const {
    return IsOpen() && checkedEmail_ && CommonGlobal::Instance()->LoginFacebookOrGoogleStatus();
}

void RedeemLoginUICtrl::BindLoginTokenFinish() {
    if (HasSignedInPress()) CheckMobile();
}

void RedeemLoginUICtrl::BindMobile() {
    if (HasSignedInPress()) RedeemCard();
}

void RedeemLoginUICtrl::CheckMobile() {
    if (CommonGlobal::Instance()->BindMobileStatus()) {
        RedeemCard();
    } else {
        // Nothing is sent yet; the press waits in checkedEmail_ for BindMobileFinish.
        Channel::Current()->accountKitTokenCheck("");
    }
}

void RedeemLoginUICtrl::RedeemCard() {
    const Ref<CommonGlobal> global = CommonGlobal::Instance();
    // Taking the address out ends the press, so a repeated BindMobileFinish sends nothing more.
    // Callers must make sure it is set, as value() throws otherwise.
    const std::string email = std::exchange(checkedEmail_, std::nullopt).value();
    const NullableString mobile = global->InfoData()->personal->mobile;
    if (diamondCard) {
        isAwaitingAnswer_ = giftRedemptions_->Await(
            SendRequest<C2S_redeem>({.id = diamondCard->id, .redeem_email = email, .mobile = mobile}), form_);
    } else {
        // paypalCard is set here: JudgeConsumption refuses a press without a choice, and Choose
        // drops the press when the choice changes.
        isAwaitingAnswer_ =
            cashRedemptions_->Await(SendRequest<C2S_redeem_cash>({.amount = LocalAmountOf(*paypalCard),
                                                                  .redeem_email = email,
                                                                  .mobile = mobile,
                                                                  .USD = true,
                                                                  .country = global->Country()}),
                                    form_);
    }
    // With no answer to wait for, the form goes back to the address page for another try.
    if (!isAwaitingAnswer_) ui->SetUIStatus(com_login::Showstatus_email);
}

/// No answer will come, so the player gets the redeem button back.
void RedeemLoginUICtrl::OnAnswerLost() {
    if (std::exchange(isAwaitingAnswer_, false) && IsOpen()) ui->SetUIStatus(com_login::Showstatus_email);
}

void RedeemLoginUICtrl::OnS2C_redeemGifts(const S2C_redeem& reply) {
    ShowAnswer(*giftRedemptions_, reply.err, C2S_info::field_gifts);
}

void RedeemLoginUICtrl::OnS2C_redeemCash(const S2C_redeem_cash& reply) {
    ShowAnswer(*cashRedemptions_, reply.err, C2S_info::field_redeem_cashes);
}

/// Only the answer to this form's request, which an earlier form's may precede.
void RedeemLoginUICtrl::ShowAnswer(const AwaitedReplies& replies, const std::string& err,
                                   const char* recordsField) {
    if (replies.Asker() != form_ || !IsOpen()) return;
    isAwaitingAnswer_ = false;

    ui->SetUIStatus(com_login::Showstatus_confrim);
    ui->SetErrCode(err.empty() ? kSuccessText : err);
    if (!err.empty()) return;
    // The records are asked for a second after a success, and just those of the kind redeemed.
    TimerUtil::GlobalSimpleTimer()->AddTimer(kRecordsDelaySeconds,
                                             {this, [this, recordsField] { RequestC2S_Info(recordsField); }});
}

void RedeemLoginUICtrl::RequestC2S_Info(const char* field) const {
    RequestInfo(field);
}

}  // namespace ProjectApp
