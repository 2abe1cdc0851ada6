#pragma once

#include <optional>
#include <string>

#include "app/shell/view.h"
#include "app/ui_bindings/C503_redeem/bindings.h"
#include "framework/net/awaited_replies.h"

namespace ProjectApp {

class CashCardGCtrl;
class CashRayPalGCtrl;
class RedeemLoginUICtrl;
struct DiamondCardData;
struct RedeemVO;

namespace Protocol {
struct S2C_redeem;
struct S2C_redeem_cash;
}  // namespace Protocol

/// The redemption form: the address twice, a sign-in where it is needed, then the server's answer.
class RedeemLoginUI : public View<UI::C503_redeem::com_login, RedeemLoginUICtrl> {
public:
    using View::View;

    std::string Email() const { return ui->textp_email->Text(); }
    std::string RetypeEmail() const { return ui->textp_retype->Text(); }

    /// Shows the controller's gift card or PayPal row.
    void ShowChoice();
    void SetUIStatus(int page) { ui->cont_showStatus->SetSelectedIndex(page); }
    void SetErrCode(const std::string& text) { ui->text_errCode->SetText(text); }

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override { ShowChoice(); }

    void SetRedeemTypeStatus(int page) { ui->cont_topShow->SetSelectedIndex(page); }

    Ref<CashCardGCtrl> cardCtrl;
    Ref<CashRayPalGCtrl> rayPalCtrl;
};

/// Opens with a `DiamondCardData` or a `RedeemVO`. One press that passes the checks leads, by way of the
/// sign-in and the phone check, to at most one request.
class RedeemLoginUICtrl
    : public ViewCtrl<RedeemLoginUI, UICtrlMsg::C_OpenCashLoginUI, UICtrlMsg::C_CloseCashLoginUI> {
public:
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& args = {}) override;

    void EmailLogin();
    void FacebookLogin();
    void GoogleLogin();

    /// At most one of the two is set.
    Ref<DiamondCardData> diamondCard;
    Ref<RedeemVO> paypalCard;

private:
    void OnInit() override;
    void AddListener() override;
    void AddServerListener() override;

    /// True when the choice has changed, which drops a press that was checked against the earlier one.
    bool Choose(const Arg& choice);
    /// Drops all that belonged to the last form.
    void Forget();

    /// These two show a tip when they refuse.
    bool JudgeEmail() const;
    bool JudgeConsumption() const;

    bool HasSignedInPress() const;
    void BindLoginTokenFinish();
    void BindMobile();
    void CheckMobile();
    void RedeemCard();
    void OnAnswerLost();

    void OnS2C_redeemGifts(const S2C_redeem& reply);
    void OnS2C_redeemCash(const S2C_redeem_cash& reply);
    void ShowAnswer(const AwaitedReplies& replies, const std::string& err, const char* recordsField);
    void RequestC2S_Info(const char* field) const;

    /// The address of the press that is waiting for a sign-in or a phone check.
    std::optional<std::string> checkedEmail_;
    /// This form's request is unanswered.
    bool isAwaitingAnswer_ = false;
    /// Counts the forms, and tells their requests apart.
    int form_ = 0;
    Ref<AwaitedReplies> giftRedemptions_;
    Ref<AwaitedReplies> cashRedemptions_;
};

}  // namespace ProjectApp
