#pragma once

#include "app/shell/view.h"
#include "app/ui_bindings/G002_pay_scratch/bindings.h"
#include "framework/net/awaited_replies.h"

namespace Astrolith {
class TimerInfo;
}

namespace ProjectApp {

namespace Protocol {
struct PayScratcher;
struct S2C_info;
}  // namespace Protocol

class InfoModel;
class LoginModel;
class PayScratchUICtrl;

/// Sells one paid card for diamonds, or for a video when they are short or the server asks for one.
class PayScratchBuyUI : public View<UI::G002_pay_scratch::com_buy_scratch_page, PayScratchUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override;
    void OnClose() override;

    void SetCanBuy(bool value);
    /// Only ever switches to the video.
    void checkBtnStatus();
    void OnBuyClick();

    bool canBuy = false;
    Ref<TimerInfo> timer;
};

/// Gives way to the card as soon as the account owns one.
class PayScratchUICtrl
    : public ViewCtrl<PayScratchBuyUI, UICtrlMsg::PayScratchUI_Open, UICtrlMsg::PayScratchUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;
    void CloseUI(const Arg& args = {}) override;

    int Price() const;
    /// Empty when the server has not said.
    Ref<PayScratcher> OwnedCards() const;
    /// While the last purchase is on its way, a second tap would pay for another.
    bool IsBuying() const { return purchases_->IsWaiting(); }
    void BuyWithDiamonds();
    void BuyWithVideo();

private:
    void OnInit() override;
    void AddServerListener() override;
    void OnS2C_info(const S2C_info& reply);
    void OnVideoEnded(bool isWatched);
    bool launcherPayScratchMainUI();

    Ref<LoginModel> userModel;
    Ref<InfoModel> infoModel;
    Ref<AwaitedReplies> purchases_;
};

}  // namespace ProjectApp
