#pragma once

#include <string>
#include <vector>

#include "app/protocol/account_messages.h"
#include "app/protocol/preferences.h"
#include "app/shell/account/preferences_const.h"
#include "framework/core/dispatch/subscriber.h"
#include "framework/core/managers/mgr.h"

namespace Astrolith {
class BigInteger;
class TimerInfo;
struct BaseVO;
}  // namespace Astrolith

namespace ProjectApp {

/// The preferences that the server keeps, and the two balances that it owns. A change is announced on the
/// `PreferencesDispatcher` of its type and sent with the next flush.
class PreferencesMgr : public BaseMgr<PreferencesMgr>, public Subscriber {
public:
    void Init() override;
    void StartUp() override;
    void DisposeBefore() override { FlushAll(); }
    void Dispose() override;

    /// Takes the record and the balances of the first login, then sends `CtrlMsg::Preferences_Inited`.
    void InitPreferences();

    int ShowEnergiesRuleView() const { return preferences->showEnergiesRuleView; }
    bool ShowRateUsView() const { return preferences->showRateUsView; }
    int ScratcherAwardTimes() const { return preferences->scratcherAwardTimes; }
    double Max_score() const { return preferences->max_score; }
    int Exp() const { return preferences->exp; }
    int Level() const { return preferences->level; }
    int Level_progress() const { return preferences->level_progress; }
    double Coin() const { return preferences->coin; }
    double Acc_coin() const { return preferences->acc_coin; }
    int Offline_timestamp() const { return preferences->offline_timestamp; }
    int GameStartCount() const { return preferences->gameStartCount; }
    int64_t LastRedeemTitleTime() const { return preferences->lastRedeemTitleTime; }
    int64_t LoginGameTodayTimes() const { return preferences->loginGameTodayTimes; }
    bool RaffleGuide_Game() const { return preferences->raffleGuide_Game; }
    const std::string& Date() const { return preferences->date; }
    BigInteger _Coin() const;
    BigInteger _Acc_coin() const;

    void SetShowEnergiesRuleView(int value);
    void SetShowRateUsView(bool value);
    void SetScratcherAwardTimes(int value);
    void SetMax_score(double value);
    void SetExp(int value);
    void SetLevel(int value);
    void SetLevel_progress(int value);
    void SetCoin(double value);
    void SetAcc_coin(double value);
    void SetOffline_timestamp(int value);
    void SetGameStartCount(int value);
    void SetLastRedeemTitleTime(int64_t value);
    void SetLoginGameTodayTimes(int64_t value);
    void SetRaffleGuide_Game(bool value);
    void SetDate(const std::string& value);
    void Set_Coin(const BigInteger& value);
    void Set_Acc_coin(const BigInteger& value);

    /// Call these after changing that map of `preferences`. They are announced as `Arg`, without a record.
    void SaveLife() { SaveMap(PreferencesMsg::life); }
    void SaveDaily() { SaveMap(PreferencesMsg::daily); }
    void SaveClaim_achievements() { SaveMap(PreferencesMsg::claim_achievements); }
    void SaveClaim_dailytasks() { SaveMap(PreferencesMsg::claim_dailytasks); }

    /// Sends every field now.
    bool SaveAll();
    /// Puts a value into the next message.
    void Save(const std::string& key, Json value) { preferencesMsg.data->Set(key, std::move(value)); }
    bool SendSavePreferences() const { return preferencesMsg.Send(); }
    void ClearPreferencesDic() { preferencesMsg.data->Clear(); }

    /// Asks the server to change the diamonds, naming the table cell that justifies it. `credit` follows its
    /// answer.
    static void SaveCredit(int change, const BaseVO& vo, const std::string& fieldName);
    static void UnsafeSaveCredit(int change, const BaseVO& vo);
    static ListRef<Json> GetConfigPos(const BaseVO& vo, const std::string& fieldName);

    /// These set the balance and announce it with a `ModelMsg`.
    void UpdateUSD(double value);
    void UpdateCredit(int value);

    double USD = 0;
    int credit = 0;
    /// A blank record until the first login, then that login's own.
    Ref<Preferences> preferences = Make<Preferences>();

private:
    /// The keys that have changed since the list was last flushed.
    using SaveList = std::vector<std::string>;

    template <class T, class Field>
    void Change(const char* key, Field& field, const T& value, SaveList& list);
    void SaveMap(const char* key);

    void OnAutoDelaySave() { Flush(autoDelaySaveList); }
    void OnSave() { Flush(saveList); }
    void Flush(SaveList& list);
    void FlushAll();
    void SendHeldValues();

    void OnS2C_info(const S2C_info& reply);
    void OnS2C_update_credit(const S2C_update_credit& reply);

    /// Holds its values until a send succeeds.
    C2S_preferences preferencesMsg;
    SaveList autoDelaySaveList;
    SaveList saveList;
    Ref<TimerInfo> autoDelaySaveTimer;
    Ref<TimerInfo> saveTimer;
};

}  // namespace ProjectApp
