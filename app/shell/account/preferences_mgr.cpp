/*
 * Keeps the player's preferences and balances and sends changed preferences to the server in
 * batches. A setter goes through `Change`, which writes the record, queues the key and tells the
 * listeners; a flush later reads the newest values from the record. Values that could not be sent
 * stay in `preferencesMsg.data` for a later flush or a relogin. The balances take another path: a
 * change is only requested here, and the server's answer sets the figure.
 */
#include "app/shell/account/preferences_mgr.h"

#include "app/shell/account/info_model.h"
#include "app/shell/login/login_model.h"
#include "app/shell/messages.h"
#include "framework/core/dispatch/preferences_dispatcher.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/tables/base_vo.h"
#include "framework/core/time/timer_util.h"
#include "framework/net/big_integer.h"
#include "framework/net/ws_net_dispatcher.h"

namespace ProjectApp {
namespace {

/// The record keeps texts and big integers as a NullableString.
template <class T, class Field>
T ValueOf(const Field& field) {
    if constexpr (std::is_same_v<Field, NullableString>) {
        return T(field.Str());
    } else {
        return field;
    }
}

}  // namespace

void PreferencesMgr::Init() {
    // `SendHeldValues` and `SaveAll` use this map as it stands, so it must exist before a listener
    // or timer can run.
    preferencesMsg.data = Make<Json::Members>();
    Listen(WSNetDispatcher::Instance(), S2C_info::kName, &PreferencesMgr::OnS2C_info);
    Listen(WSNetDispatcher::Instance(), S2C_update_credit::kName, &PreferencesMgr::OnS2C_update_credit);
    Listen(AppDispatcher::Instance(), AppMsg::KeyCode_Home, &PreferencesMgr::FlushAll);
    Listen(AppDispatcher::Instance(), AppMsg::KeyCode_Escape, &PreferencesMgr::FlushAll);
    Listen(CtrlDispatcher::Instance(), CtrlMsg::Login_ReloginSucceed, &PreferencesMgr::SendHeldValues);
}

void PreferencesMgr::StartUp() {
    const Ref<Timer> timer = TimerUtil::GlobalTimer();
    autoDelaySaveTimer = timer->AddLoopTimer(PreferencesConst::AutoDelaySaveTimeInterval,
                                             {this, &PreferencesMgr::OnAutoDelaySave});
    saveTimer =
        timer->AddLoopTimer(PreferencesConst::Get().SaveTimeInterval, {this, &PreferencesMgr::OnSave});
}

void PreferencesMgr::Dispose() {
    BaseMgr::Dispose();
    StopListening();
    if (autoDelaySaveTimer) autoDelaySaveTimer->Dispose();
    if (saveTimer) saveTimer->Dispose();
}

void PreferencesMgr::InitPreferences() {
    const Ref<S2C_reg_login_data> login = ModuleMgr::Instance()->GetModel<LoginModel>()->loginData;
    if (login->basic) {
        USD = login->basic->USD;
        credit = login->basic->credit;
    }
    // A login without preferences leaves the present record in place instead of overwriting it
    // with null.
    if (login->preferences) preferences = login->preferences;
    // Sent last: a listener compares `Date` with today and may write it back, which needs the
    // login's record in place.
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::Preferences_Inited);
}

BigInteger PreferencesMgr::_Coin() const {
    return preferences->_coin.Str();
}

BigInteger PreferencesMgr::_Acc_coin() const {
    return preferences->_acc_coin.Str();
}

// Setting a level of 4 to 4 returns at once, with nothing queued or announced. From 4 to 5 it
// notes the pair {4, 5}, writes 5, queues "level" and then dispatches, so listeners already read 5
// from the record. The pair must be taken before the write, or the old value is lost.
template <class T, class Field>
void PreferencesMgr::Change(const char* key, Field& field, const T& value, SaveList& list) {
    if (ValueOf<T>(field) == value) return;
    // There is one `changeValue` for each value type, and the next change of that type overwrites
    // it, so a listener should copy what it wants to keep.
    const auto dispatcher = PreferencesDispatcher<T>::Instance();
    *dispatcher->changeValue = {ValueOf<T>(field), value};
    if constexpr (std::is_same_v<T, BigInteger>) {
        field = value.ToString();
    } else {
        field = value;
    }
    list.emplace_back(key);
    dispatcher->Dispatch(key, dispatcher->changeValue);
}

void PreferencesMgr::SetShowEnergiesRuleView(int value) {
    Change(PreferencesMsg::showEnergiesRuleView, preferences->showEnergiesRuleView, value, saveList);
}

void PreferencesMgr::SetShowRateUsView(bool value) {
    Change(PreferencesMsg::showRateUsView, preferences->showRateUsView, value, saveList);
}

void PreferencesMgr::SetScratcherAwardTimes(int value) {
    Change(PreferencesMsg::scratcherAwardTimes, preferences->scratcherAwardTimes, value, saveList);
}

void PreferencesMgr::SetMax_score(double value) {
    Change(PreferencesMsg::max_score, preferences->max_score, value, saveList);
}

void PreferencesMgr::SetExp(int value) {
    Change(PreferencesMsg::exp, preferences->exp, value, saveList);
}

void PreferencesMgr::SetLevel(int value) {
    Change(PreferencesMsg::level, preferences->level, value, saveList);
}

void PreferencesMgr::SetLevel_progress(int value) {
    Change(PreferencesMsg::level_progress, preferences->level_progress, value, saveList);
}

void PreferencesMgr::SetCoin(double value) {
    Change(PreferencesMsg::coin, preferences->coin, value, autoDelaySaveList);
}

void PreferencesMgr::SetAcc_coin(double value) {
    Change(PreferencesMsg::acc_coin, preferences->acc_coin, value, autoDelaySaveList);
}

void PreferencesMgr::SetOffline_timestamp(int value) {
    Change(PreferencesMsg::offline_timestamp, preferences->offline_timestamp, value, saveList);
}

void PreferencesMgr::SetGameStartCount(int value) {
    Change(PreferencesMsg::gameStartCount, preferences->gameStartCount, value, saveList);
}

void PreferencesMgr::SetLastRedeemTitleTime(int64_t value) {
    Change(PreferencesMsg::lastRedeemTitleTime, preferences->lastRedeemTitleTime, value, saveList);
}

void PreferencesMgr::SetLoginGameTodayTimes(int64_t value) {
    Change(PreferencesMsg::loginGameTodayTimes, preferences->loginGameTodayTimes, value, saveList);
}

void PreferencesMgr::SetRaffleGuide_Game(bool value) {
    Change(PreferencesMsg::raffleGuide_Game, preferences->raffleGuide_Game, value, saveList);
}

void PreferencesMgr::SetDate(const std::string& value) {
    Change(PreferencesMsg::date, preferences->date, value, saveList);
}

void PreferencesMgr::Set_Coin(const BigInteger& value) {
    Change(PreferencesMsg::_coin, preferences->_coin, value, autoDelaySaveList);
}

void PreferencesMgr::Set_Acc_coin(const BigInteger& value) {
    Change(PreferencesMsg::_acc_coin, preferences->_acc_coin, value, autoDelaySaveList);
}

// Takes no value, since `Flush` reads the map from the record; the edit must be made there first.
// Nothing is compared, so each call queues and announces the key, even for an unchanged map.
void PreferencesMgr::SaveMap(const char* key) {
    saveList.emplace_back(key);
    PreferencesDispatcher<Arg>::Instance()->Dispatch(key);
}

bool PreferencesMgr::SaveAll() {
    *preferencesMsg.data = ToJson(*preferences).AsObject();
    return SendSavePreferences();
}

// The record is turned into JSON once for the whole list, so a key queued by changes to 10, 20 and
// 30 yields 30 each time. The list is emptied before the loop starts.
void PreferencesMgr::Flush(SaveList& list) {
    if (list.empty()) return;
    const Json record = ToJson(*preferences);
    for (const std::string& key : std::exchange(list, {})) Save(key, record[key]);
    SendHeldValues();
}

void PreferencesMgr::FlushAll() {
    OnAutoDelaySave();
    OnSave();
    // Needed when nothing is queued, since `Flush` then returns before it sends what an earlier
    // failure left behind.
    SendHeldValues();
}

void PreferencesMgr::SendHeldValues() {
    // Cleared only after a send that reports success, so a failed one keeps its values for the
    // next try.
    if (!preferencesMsg.data->empty() && SendSavePreferences()) ClearPreferencesDic();
}

// Row 3 of a table named `Task` with the field `reward` gives "Task_3_reward". `credit` is not
// touched here; it moves when the answer reaches `OnS2C_update_credit`.
void PreferencesMgr::SaveCredit(int change, const BaseVO& vo, const std::string& fieldName) {
    SendRequest<C2S_update_credit>({.change = change,
                                    .from = Format("{0}_{1}_{2}", vo.VOName(), vo.index, fieldName),
                                    .conf_pos = GetConfigPos(vo, fieldName)});
}

void PreferencesMgr::UnsafeSaveCredit(int change, const BaseVO& vo) {
    SendRequest<C2S_update_credit>({.change = change, .from = vo.VOName()});
}

ListRef<Json> PreferencesMgr::GetConfigPos(const BaseVO& vo, const std::string& fieldName) {
    return MakeList<Json>({vo.VOName(), vo.index, fieldName});
}

void PreferencesMgr::UpdateUSD(double value) {
    USD = value;
    ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateUSD);
}

// `value` is the new balance, not a difference, and is stored before the message so that listeners
// read it.
void PreferencesMgr::UpdateCredit(int value) {
    credit = value;
    ModelDispatcher::Instance()->Dispatch(ModelMsg::Database_UpdateCredit);
}

void PreferencesMgr::OnS2C_info(const S2C_info& reply) {
    if (reply.HasError() || !reply.data || !reply.data->basic) return;
    const Json sent = SentBasicOf(reply);
    // An omitted `USD` would read as 0; looking at the raw JSON keeps a partial reply from wiping
    // the balance.
    if (sent.Find("USD")) UpdateUSD(reply.data->basic->USD);
    if (sent.Find("credit")) UpdateCredit(reply.data->basic->credit);
}

void PreferencesMgr::OnS2C_update_credit(const S2C_update_credit& reply) {
    if (!reply.HasError() && reply.data) UpdateCredit(reply.data->credit);
}

}  // namespace ProjectApp
