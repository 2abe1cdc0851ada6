#pragma once

#include "app/games/huge_win/huge_win_data.h"
#include "app/shell/view.h"
#include "app/ui_bindings/G102_rewardPopups/bindings.h"

namespace ProjectApp {

class HugeWinUICtrl;

/// The pop-up that ends most games: the prize, and a button that collects it.
class HugeWinUI : public View<UI::G102_rewardPopups::com_hugeWinView, HugeWinUICtrl> {
public:
    using View::View;

private:
    void SetUIInfo(UIInfo& info) override;
    void OnOpenBefore(const Arg&) override { BindBtnEvent(); }
    void OnOpen(const Arg&) override;
    void OnClose() override;

    void BindBtnEvent();
    void SetRewardInfo(const HugeWinData& data);
    void PlayInterstitiaEvent();
    void PlayVideoEvent();

    bool isHoldingBalance = false;
};

/// Grants nothing itself: it plays the fly-in and the ad, and tells the opener how that went.
class HugeWinUICtrl : public ViewCtrl<HugeWinUI, UICtrlMsg::HugeWinUI_Open, UICtrlMsg::HugeWinUI_Close> {
public:
    void OpenUI(const Arg& args = {}) override;

    /// The collect, video and close buttons. Once one of them has had its way, all three are dead.
    void PlayInterstitiaEvent();
    void PlayVedioEvent();
    void CloseEvent();

    /// Of the open pop-up, or the last one. A request without a record shows a blank one.
    Ref<HugeWinData> data;

private:
    bool IsUndecided() const { return IsOpen() && !isDecided_; }
    /// An ad may report when another prize is on show, so each step is told which prize it is about.
    void PlayVedioAdsCallback(const Ref<HugeWinData>& prize, bool isWatched);
    void FlyDiamonds(const HugeWinData& prize, const Action<>& onArrival);
    void CloseIfShowing(const Ref<HugeWinData>& prize);
    /// The fly-in has dimmed the pop-up until now: shrinking away, it would show again, bright, over the
    /// page.
    void LeaveUnderFlyIn(const Ref<HugeWinData>& prize);

    /// What the bar showed: some prizes are claimed as the pop-up opens, and the bar holds them back.
    double diamondsAtOpening_ = 0;
    bool isDecided_ = false;
};

}  // namespace ProjectApp
