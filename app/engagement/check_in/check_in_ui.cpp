/*
 * Paints the daily check-in popup and carries out the claim. The view fills a progress bar, seven
 * day boxes and the reward row from CheckInGlobal, and is repainted as a whole on opening and on
 * Info_Updated. A tap on the claim button reaches the controller, which plays a video first when
 * GetAds says so and then sends the request. The reply closes the popup and starts the reward
 * animation, which is handed the broadcast as its callback. Between request and reply,
 * awaitsReply_ holds back further taps.
 */
#include "app/engagement/check_in/check_in_ui.h"

#include "app/channel/channel_mgr.h"
#include "app/engagement/check_in/check_in_global.h"
#include "app/games/huge_win/huge_win_data.h"
#include "app/protocol/account_messages.h"
#include "app/protocol/game_messages.h"
#include "app/shell/account/info_ctrl.h"
#include "app/shell/common/common_global.h"
#include "framework/net/ws_net_dispatcher.h"
#include "platform/base/format.h"

namespace ProjectApp {

using namespace UI::CS604_checkIn;

// A day shows as claimed once the count of check-in days has reached it: with a count of 3, days 1
// to 3 take the claim page and day 4 the noClaim page.
void CheckInBoxGCtrl::ShowDay(int day) {
    const Ref<CheckInGlobal> checkIn = CheckInGlobal::Instance();
    ui->text_day->SetText(Format("Days {0}", day));
    ui->text_diamondNum->SetText(Format("×{0}", checkIn->RewardOf(day)));
    ui->cont_showStatus->SetSelectedIndex(checkIn->GetCheckInDays() >= day ? com_box::Showstatus_claim
                                                                           : com_box::Showstatus_noClaim);
}

void CheckInUI::SetUIInfo(UIInfo& info) {
    info = {.packageName = "CS604_checkIn",
            .assetName = "com_checkIn",
            .layerType = UILayerType::Top,
            .isNeedUIMask = true};
}

void CheckInUI::OnBind() {
    View::OnBind();
    const Ref<com_map>& map = ui->com_map;
    // The boxes are stored in layout order, because ShowCalendar pairs entry i of the day list
    // with box i.
    for (const Ref<com_box>& box : {map->com_box0, map->com_box1, map->com_box2, map->com_box3, map->com_box4,
                                    map->com_box5, map->com_box6})
        boxDayList.push_back(Make<CheckInBoxGCtrl>(box));
}

void CheckInUI::OnOpenBefore(const Arg&) {
    ui->btn_close->onClick.Add(ctrl, &CheckInUICtrl::CloseUI);
    ui->com_bottomStatus->btn_get->onClick.Add(ctrl, &CheckInUICtrl::CheckInEvent);
}

void CheckInUI::ShowUI() {
    ShowProgress();
    ShowCalendar();
    ShowBottom();
}

void CheckInUI::ShowProgress() {
    const int taken = CheckInGlobal::Instance()->GetCheckInDays();
    const int all = CheckInGlobal::Instance()->GetCheckInAllDays();
    // The casts keep the fraction, which integer division would cut to 0: 3 of 7 days gives about
    // 42.9. An empty calendar shows 0 instead of dividing by zero.
    ui->pb_bar->SetValue(all > 0 ? static_cast<float>(taken) / static_cast<float>(all) * 100.0f : 0);
    ui->text_progress->SetText(Format("{0}/{1}", taken, all));
}

void CheckInUI::ShowCalendar() {
    const Ref<CheckInGlobal> checkIn = CheckInGlobal::Instance();
    const bool isFirstWeek = checkIn->IsOneWeek();
    const std::vector<int>& days =
        isFirstWeek ? checkIn->CheckInModel->oneWeekList : checkIn->CheckInModel->specialList;
    // A day list may hold at most seven entries, one for each box, since at() throws beyond that.
    for (size_t i = 0; i < days.size(); ++i) boxDayList.at(i)->ShowDay(days[i]);
    ui->com_map->cont_showStatus->SetSelectedIndex(isFirstWeek ? com_map::Showstatus_fristWeek
                                                               : com_map::Showstatus_noFristWeek);
}

void CheckInUI::ShowBottom() {
    const Ref<CheckInGlobal> checkIn = CheckInGlobal::Instance();
    const Ref<com_bottomStatus>& bottom = ui->com_bottomStatus;
    bottom->text_todayReward->SetText(Format("×{0}", checkIn->GetTodayReward()));
    bottom->text_tomorrowReward->SetText(Format("×{0}", checkIn->GetTomorrowReward()));
    bottom->cont_lastDay->SetSelectedIndex(checkIn->IsLastDay() ? com_bottomStatus::Lastday_lastDay
                                                                : com_bottomStatus::Lastday_normalDay);
    bottom->btn_get->SetEnabled(!checkIn->TodayReceiveReward());
    // The button's look follows the same GetAds test that CheckInEvent makes, so the two must
    // change together.
    bottom->btn_get->cont_btnStatus->SetSelectedPage(checkIn->GetAds() == AdsType::Video ? "video"
                                                                                         : "interstitial");
}

void CheckInUICtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::OpenCheckIn, &CheckInUICtrl::OpenUI);
    Listen(ctrlDispatcher, CtrlMsg::Info_Updated, &CheckInUICtrl::OnUpdataInfo);
    Listen(ctrlDispatcher, CtrlMsg::Login_ReloginSucceed, [this] { awaitsReply_ = false; });
}

void CheckInUICtrl::AddServerListener() {
    ListenServer(&CheckInUICtrl::OnS2C_CheckIn);
}

void CheckInUICtrl::OpenUI(const Arg& args) {
    // The flag is dropped only when the popup was closed. A second OpenUI on an open popup must
    // not forget a request that is still under way.
    if (!IsOpen()) awaitsReply_ = false;
    ViewCtrl::OpenUI(args);
    // Only the server knows whether the next day has come.
    const Ref<BasicDailyCheckIn> record = CheckInGlobal::Instance()->DailyCheckIn();
    // The popup is already painted from the data at hand, and Info_Updated repaints it later. A
    // missing record or a next_time of 0 asks for nothing.
    if (record && record->next_time != 0) RequestDailyCheckInInfo();
}

void CheckInUICtrl::RequestDailyCheckInInfo() {
    RequestInfo(C2S_info::field_basic);
}

void CheckInUICtrl::OnUpdataInfo() {
    if (IsOpen()) ui->ShowUI();
}

void CheckInUICtrl::CheckInEvent() {
    // Counted ahead of the guard, so taps that are ignored while a reply is due are in the
    // statistic too.
    ChannelMgr::Instance()->SendStatisticEvent("checkin_ui_checkin_btn_click");
    if (awaitsReply_) return;
    if (CheckInGlobal::Instance()->GetAds() == AdsType::Video) {
        ChannelMgr::Instance()->ShowVideoAd({this, &CheckInUICtrl::PlayVideoAdsCallback});
    } else {
        RequsetCheckIn();
    }
}

void CheckInUICtrl::PlayVideoAdsCallback(bool isRewarded) {
    // Without the reward no request goes out and awaitsReply_ stays false, so the player can tap
    // again.
    if (isRewarded) return RequsetCheckIn();
    CommonGlobal::Instance()->ShowTips("Play video fail,Can't check in");
    ChannelMgr::Instance()->SendStatisticEventWithParam("checkin_ui_checkin_btn_click_video_failed",
                                                        "CheckIn");
}

void CheckInUICtrl::RequsetCheckIn() {
    // Takes the result of the sending, so a request reported as not sent does not block the next
    // tap.
    awaitsReply_ = SendRequest<C2S_daily_check_in>();
}

void CheckInUICtrl::OnS2C_CheckIn(const S2C_daily_check_in& reply) {
    // Cleared before the error test, so that a refused check-in can be tried again in the popup,
    // which stays open.
    awaitsReply_ = false;
    if (reply.HasError())
        return ChannelMgr::Instance()->SendStatisticEvent("checkin_ui_checkin_btn_click_failed");

    CloseUI();
    // The account info still describes the time before this check-in.
    const Ref<CheckInGlobal> checkIn = CheckInGlobal::Instance();
    const Ref<CheckInVO> today = checkIn->CheckInVoModel->GetVO(checkIn->GetNowCheckInDays());
    // Without a table row for the day there is nothing to animate, and the broadcast, which hangs
    // on the animation's callback, is left out as well.
    if (!today) return;
    CommonGlobal::Instance()->CongratulationToRewardAniFlow(checkIn->GetTodayReward(), today, "reward",
                                                            {this, &CheckInUICtrl::SendCheckInBroadcast});
}

void CheckInUICtrl::CongratulationCallback() {
    if (CheckInGlobal::Instance()->GetAds() == AdsType::interstitial)
        ChannelMgr::Instance()->ShowClosePanelInterstitialAd({});
    SendCheckInBroadcast();
}

void CheckInUICtrl::SendCheckInBroadcast() {
    const Ref<CommonGlobal> common = CommonGlobal::Instance();
    common->SendBroadcastToSever(Format("Check In/{0}", common->GetUserName()));
}

}  // namespace ProjectApp
