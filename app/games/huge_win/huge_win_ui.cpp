/*
 * Shows a prize in a pop-up and carries out the player's choice to collect it, watch a video or
 * close. `OpenUI` stores the opener's record and the balance on show, and the view holds that
 * balance back while it displays diamonds. The buttons lead to the controller, which plays the
 * fly-in or the ad and then answers through the record's callbacks. Each delayed step carries its
 * own record and compares it with `data` before it touches the pop-up.
 */
#include "app/games/huge_win/huge_win_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/rewards/flying_reward/balance_on_show.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "framework/content/media/audio_mgr.h"
#include "platform/base/format.h"

namespace ProjectApp {

using UI::G102_rewardPopups::com_hugeWin;

void HugeWinUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "G102_rewardPopups",
            .assetName = "com_hugeWinView",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true,
            .isNeedUIAnimation = true};
}

void HugeWinUI::OnOpen(const Arg&) {
    SetRewardInfo(*ctrl->data);
    // A prize may be in the balance before it is collected.
    isHoldingBalance = ctrl->data->rewardtype == RewardType::diamond;
    if (isHoldingBalance) BalanceOnShow::Instance()->Hold();
}

void HugeWinUI::OnClose() {
    // Only a diamond prize took a hold, so only that is given back, and the exchange keeps a
    // repeated close from releasing twice.
    if (std::exchange(isHoldingBalance, false)) BalanceOnShow::Instance()->Release();
}

// The two reward buttons lose their own click sound because their handlers play the reward sound.
// The close button goes to `CloseEvent` instead of simply closing, so that the opener hears of it.
void HugeWinUI::BindBtnEvent() {
    const com_hugeWin& popup = *ui->com_reward;
    popup.btn_get->ClearSound();
    popup.btn_get->onClick.Add(this, &HugeWinUI::PlayInterstitiaEvent);
    popup.btn_play->ClearSound();
    popup.btn_play->onClick.Add(this, &HugeWinUI::PlayVideoEvent);
    CloseButtonOf(popup.com_bg)->onClick.Add(ctrl, &HugeWinUICtrl::CloseEvent);
}

void HugeWinUI::SetRewardInfo(const HugeWinData& data) {
    const com_hugeWin& popup = *ui->com_reward;
    popup.text_count->SetText("×" + ToText(data.rewardNumber));
    popup.cont_video->SetSelectedIndex(data.adsType == AdsType::Video ? com_hugeWin::Video_haveVideo
                                                                      : com_hugeWin::Video_noVideo);
    const Ref<CommonLoadMgr> pictures = CommonLoadMgr::Instance();
    if (data.rewardtype == RewardType::cash) {
        popup.gld_reward->SetURL(pictures->LoadGameVellumUrl("congratulation_cash"));
        // Cash has two decimals here, so 2.5 reads "2.50".
        popup.text_content->SetText(Format("You have Won {0:f2} Cashs", data.rewardNumber));
    } else if (data.rewardtype == RewardType::diamond) {
        popup.gld_reward->SetURL(pictures->LoadGameVellumUrl("congratulation_diamond"));
        popup.text_content->SetText(Format("You have Won {0} Diamonds", data.rewardNumber));
    } else {
        popup.gld_reward->SetURL("");
    }
}

void HugeWinUI::PlayInterstitiaEvent() {
    AudioMgr::Instance()->PlayDynamicEffect(GameAudioConst::GetRewards);
    ctrl->PlayInterstitiaEvent();
}

void HugeWinUI::PlayVideoEvent() {
    AudioMgr::Instance()->PlayDynamicEffect(GameAudioConst::GetRewards);
    ctrl->PlayVedioEvent();
}

void HugeWinUICtrl::OpenUI(const Arg& args) {
    // A request made while a prize is on show is ignored, so `data` and the decision flag keep
    // belonging to that prize.
    if (IsOpen()) return;
    data = args.AsRef<HugeWinData>();
    if (!data) data = Make<HugeWinData>();
    diamondsAtOpening_ = BalanceOnShow::Instance()->Diamonds();
    isDecided_ = false;
    OpenAnother(args);
}

void HugeWinUICtrl::PlayInterstitiaEvent() {
    if (!IsUndecided()) return;
    // Set before the fly-in starts, so that a second press during the animation cannot collect
    // again.
    isDecided_ = true;
    const auto onArrival = [this, prize = data] {
        if (prize->adsType == AdsType::interstitial) {
            CommonGlobal::Instance()->ShowInterstitialAd(0, prize->interstitiaCallback);
        } else {
            prize->interstitiaCallback(true);
        }
        LeaveUnderFlyIn(prize);
    };
    FlyDiamonds(*data, {this, onArrival});
}

// The choice is not yet marked as made: a failed video leaves the buttons alive for another try.
// Without a video the press counts as watched at once.
void HugeWinUICtrl::PlayVedioEvent() {
    if (!IsUndecided()) return;
    const auto onResult = [this, prize = data](bool isWatched) { PlayVedioAdsCallback(prize, isWatched); };
    if (data->adsType == AdsType::Video) {
        ChannelMgr::Instance()->ShowVideoAd({this, onResult});
    } else {
        onResult(true);
    }
}

void HugeWinUICtrl::PlayVedioAdsCallback(const Ref<HugeWinData>& prize, bool isWatched) {
    if (!isWatched) return prize->videoCallback(false);
    // A late video still pays its own prize, but it must not disable the buttons of another one
    // now on show.
    if (prize == data) isDecided_ = true;
    // Cash has no fly-in here, so the opener is told at once; for diamonds it is told when they
    // arrive.
    if (prize->rewardtype == RewardType::cash) {
        prize->videoCallback(true);
        return CloseIfShowing(prize);
    }
    const auto payOut = [this, prize] {
        prize->videoCallback(true);
        LeaveUnderFlyIn(prize);
    };
    FlyDiamonds(*prize, {this, payOut});
}

void HugeWinUICtrl::CloseEvent() {
    if (!IsUndecided()) return;
    // Held locally because the callback may lead to another prize replacing `data`, and only the
    // pop-up of this prize may be closed.
    const Ref<HugeWinData> prize = data;
    prize->closeCallback();
    CloseIfShowing(prize);
}

// The sum is truncated, not its parts: 300.6 on the bar and a prize of 50.5 count from 300 to 351.
void HugeWinUICtrl::FlyDiamonds(const HugeWinData& prize, const Action<>& onArrival) {
    const double from = diamondsAtOpening_;
    CommonGlobal::Instance()->ShowRewardAni(RewardType::diamond, TruncateToInt(from),
                                            TruncateToInt(from + prize.rewardNumber), onArrival);
}

void HugeWinUICtrl::CloseIfShowing(const Ref<HugeWinData>& prize) {
    if (prize == data) CloseUI();
}

void HugeWinUICtrl::LeaveUnderFlyIn(const Ref<HugeWinData>& prize) {
    if (prize != data) return;
    // The controller lets go of the view before closing it, so a repeated call finds null and does
    // nothing.
    if (const Ref<BaseUI> view = std::exchange(ui, nullptr)) view->CloseAtOnce();
}

}  // namespace ProjectApp
