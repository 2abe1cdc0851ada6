#pragma once

#include "app/games/lobby/main_item_bean.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS609_basicInfo/bindings.h"

namespace ProjectApp {

/// The strip at the top of the screen. Over the lobby it shows the balances and the countdown to the next
/// cards; over any other page the balances, the page's title and a back button.
class BasicInfoUI : public View<UI::CS609_basicInfo::com_basicInfo> {
public:
    using View::View;

    void SetDiamondInfo();
    void SetCashInfo();
    void SetCoinInfo();
    void SetLevelInfo();
    void SetUIStatusInfo();
    void SetRedeemTitleStatus();
    /// Tells the flying rewards where the visible icons and figures are.
    void SetRewardConst();
    /// Turns to the face that belongs over that page.
    void SetTitleContent(const BaseUI& page);
    /// Replaces the running countdown, whose callback then never runs.
    void StartCountdown(const Ref<CardExpireInfo>& countdown);

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override;
    void Update() override;

    template <class Face>
    void BindFace(const Face& face);
    void SetCardExpireText(std::int64_t secondsLeft);
    void OnRedeemTitleClick();
    Ref<Tween> TweenLevelBar(double to);
    void ShowLevel();

    /// Of the face on show.
    Ref<Controller> cont_uiStatus;
    Ref<Image> img_diamond;
    Ref<TextField> text_diamonds;
    Ref<TextField> text_cash;
    Ref<TextField> text_symol;

    /// A package may add coins and a level to the lobby's face, under these names. Ours has neither.
    Ref<Widget> img_coin;
    Ref<TextField> text_coin;
    Ref<TextField> text_level;
    Ref<ProgressBar> pb_lv;
    /// 0 until the level has been shown.
    int lastLevel = 0;

    Ref<CardExpireInfo> cardExpire;
};

class BasicInfoUICtrl
    : public ViewCtrl<BasicInfoUI, UICtrlMsg::BasicInfoUI_Open, UICtrlMsg::BasicInfoUI_Close> {
    void AddListener() override;

    void RefreshBasicInfo();
    void RefreshDiamondInfo();
    void RefreshCashInfo();
    void RefreshCoinInfo();
    void RefreshLevelInfo();
    void RefreshDailyScratchCountdown(const Arg& args);
    void SetTitleContent(const Arg& openedView);
};

}  // namespace ProjectApp
