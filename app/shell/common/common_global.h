#pragma once

#include <string>

#include "app/shell/common/common_const.h"
#include "framework/core/managers/singleton.h"

namespace platform {
class Texture;
}

namespace Astrolith {
struct BaseVO;
}

namespace ProjectApp {

class InfoModel;
class LoginModel;
class PreferencesMgr;

namespace Protocol {
struct Basic;
struct Conf;
struct Personal;
struct RedeemCash;
struct S2C_info_data;
struct S2C_reg_login_data;
}  // namespace Protocol

/// What every feature asks about the account, and the reward flows that they share. The accessors need
/// `Init`; a block that the server has left out reads as a blank one.
class CommonGlobal : public Singleton<CommonGlobal> {
public:
    void Init();

    Ref<S2C_info_data> InfoData() const;
    Ref<S2C_reg_login_data> LoginData() const;
    Ref<Conf> ConfData() const;

    /// Diamonds per US dollar.
    double CreaditExchangeRate() const;
    /// Local units per US dollar, and the local currency's sign.
    double UseRate() const;
    std::string Symol() const;
    std::string Country() const;

    /// In the local currency.
    double Cash() const;
    std::string CashString() const;
    double Diamonds() const;
    std::string DiamondsString() const;
    double Coins() const;
    std::string CoinsString() const;

    bool GiftSwitch() const;
    int GiftSwitchInt() const { return GiftSwitch() ? 1 : 0; }
    bool CanRedeemCash() const { return Diamonds() >= CreaditExchangeRate(); }
    /// The dollars that one exchange converts: 1, 50 or 100.
    int RedeemUSD() const;
    double RedeemCashNumber() const { return UseRate() * RedeemUSD(); }
    double RedeemCashConsumeDiamonds() const { return CreaditExchangeRate() * RedeemUSD(); }

    std::string GetUserName() const;
    std::string GetDefaultHead() const;
    /// Empty without a head picture, and until its download, which this starts, has finished.
    Ref<Texture> GetUserHead();
    bool LoginFacebookOrGoogleStatus() const;
    bool BindMobileStatus() const;
    bool CanShowOffline() const;
    bool IsVip() const;
    /// Starts the phone check, unless a phone is bound.
    void BindingMobile() const;

    /// 0 is off and 1 is on.
    void SetMusicStatus(int value) const;
    void SetSoundStatus(int value) const;

    /// Asks the server for the gain or the spend in that cell of a table. The callback runs only for a gain;
    /// the result is true only for a spend that the balance covers.
    bool RaiseDiamondForAlone(int diamond, const BaseVO& vo, const std::string& fileName,
                              const Action<>& callback = {}) const;

    /// Flies the reward to `target`, or to the currency bar, and counts the figure up.
    void ShowRewardAni(RewardType type, int oldRewardNumber, int newRewardNumber, Action<> callback) const;
    void ShowRewardAni(RewardType type, int oldRewardNumber, int newRewardNumber, Vec3 target,
                       const Ref<TextField>& textField, Action<> callback) const;
    void ShowRewardAni(RewardType type, int oldRewardNumber, int newRewardNumber, Vec3 target,
                       const Ref<TextField>& textField, const Ref<Widget>& highestObj,
                       const std::string& audio, Action<> callback) const;

    /// Without a callback, claiming just closes the pop-up.
    void ShowCongratulateView(const std::string& url, int rewardNumber, const std::string& rewardContent,
                              Action<> callback) const;
    /// The same, with a chance of an interstitial at the claim.
    void ShowInterstitialCongratulateView(const std::string& url, int rewardNumber,
                                          const std::string& rewardContent, const Action<>& callback);
    /// Congratulates, flies the diamonds to the bar, runs the callback and asks the server for them.
    void CongratulationToRewardAniFlow(int diamond, const Ref<BaseVO>& vo, const std::string& fileName,
                                       const Action<>& callback);

    /// Answers the callback exactly once: with false at once when no ad is shown, else when the ad has
    /// closed.
    bool ShowInterstitialAd(int type, const Action<bool>& callback = {}) const;
    void ShowTips(const std::string& content) const;

    /// Shows a line in this player's ticker alone, or in everybody's.
    void DispatchLocalBroadcast(const std::string& msg) const;
    void SendBroadcastToSever(const std::string& msg) const;

private:
    void CongratulationCallback(int diamond, const Ref<BaseVO>& vo, const std::string& fileName,
                                const Action<>& callback);
    void RewardAniCallback(int diamond, const Ref<BaseVO>& vo, const std::string& fileName,
                           const Action<>& callback) const;

    Ref<Basic> BasicData() const;
    Ref<Personal> PersonalData() const;
    Ref<RedeemCash> CashConf() const;

    Ref<PreferencesMgr> preferencesMgr;
    Ref<InfoModel> infoModel;
    Ref<LoginModel> loginModel;
};

}  // namespace ProjectApp
