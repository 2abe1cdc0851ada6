/*
 * Compares the day of the login's `now` with the stored `Date`, saves a new day and queues
 * `NewDays`, which goes out on `Game_Start`.
 */
#include "app/shell/account/preferences_data_ready_ctrl.h"

#include "app/shell/account/preferences_mgr.h"
#include "app/shell/login/login_model.h"
#include "app/shell/messages.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"

namespace ProjectApp {

void PreferencesDataReadyCtrl::AddListener() {
    Listen(ctrlDispatcher, CtrlMsg::Preferences_Inited, &PreferencesDataReadyCtrl::OnPreferencesInited);
    Listen(ctrlDispatcher, CtrlMsg::Game_Start, &PreferencesDataReadyCtrl::OnGameStart);
}

void PreferencesDataReadyCtrl::OnPreferencesInited() {
    const Ref<LoginModel> userModel = ModuleMgr::Instance()->GetModel<LoginModel>();
    const Ref<DateTimeMgr> clock = DateTimeMgr::Instance();
    const std::string today = clock->DateTimeToYYYYMMDD(clock->GetDateTime(userModel->loginData->now));
    if (today == PreferencesMgr::Instance()->Date()) return;
    // Saved at once, so another login on the same day finds equal texts and queues nothing.
    PreferencesMgr::Instance()->SetDate(today);
    pendingMessages_.push_back(CtrlMsg::NewDays);
}

void PreferencesDataReadyCtrl::OnGameStart() {
    // The list is emptied before the loop, so a second `Game_Start` does not send the message
    // again.
    for (const std::uint32_t id : std::exchange(pendingMessages_, {})) ctrlDispatcher->Dispatch(id);
}

}  // namespace ProjectApp
