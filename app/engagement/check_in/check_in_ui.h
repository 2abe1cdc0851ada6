#pragma once

#include <vector>

#include "app/shell/g_ctrl.h"
#include "app/shell/view.h"
#include "app/ui_bindings/CS604_checkIn/bindings.h"

namespace ProjectApp {

class CheckInUICtrl;

namespace Protocol {
struct S2C_daily_check_in;
}

/// One day of the calendar.
class CheckInBoxGCtrl : public GCtrl<UI::CS604_checkIn::com_box> {
public:
    using GCtrl::GCtrl;

    void ShowDay(int day);
};

/// The check-in calendar, with today's and tomorrow's diamonds.
class CheckInUI : public View<UI::CS604_checkIn::com_checkIn, CheckInUICtrl> {
public:
    using View::View;

    void ShowUI();

private:
    void SetUIInfo(UIInfo& info) override;
    void OnBind() override;
    void OnOpenBefore(const Arg&) override;
    void OnOpen(const Arg&) override { ShowUI(); }

    void ShowProgress();
    void ShowCalendar();
    void ShowBottom();

    std::vector<Ref<CheckInBoxGCtrl>> boxDayList;
};

class CheckInUICtrl : public ViewCtrl<CheckInUI, UICtrlMsg::C_OpenCheckInUI, UICtrlMsg::C_CloseCheckInUI> {
public:
    void OpenUI(const Arg& args = {}) override;
    /// Checks in, after a video on the days that ask for one.
    void CheckInEvent();
    /// Announces the check-in, after an interstitial on the days that ask for one.
    void CongratulationCallback();

private:
    void AddListener() override;
    void AddServerListener() override;

    void OnUpdataInfo();
    void PlayVideoAdsCallback(bool isRewarded);
    void RequsetCheckIn();
    void RequestDailyCheckInInfo();
    void OnS2C_CheckIn(const S2C_daily_check_in& reply);
    void SendCheckInBroadcast();

    /// Keeps a second tap from asking again. Reopening or reconnecting gives the answer up for lost.
    bool awaitsReply_ = false;
};

}  // namespace ProjectApp
