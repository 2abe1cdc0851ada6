/*
 * Answers questions about the account from the preferences, info and login objects that `Init`
 * fetches, and runs the shared reward flows. Diamonds and coins come from the preferences, while
 * cash comes from the info record's USD and the login's rate. The views are driven by dispatcher
 * messages that carry callbacks. In the full diamond flow, claiming the congratulation starts the
 * flight, and the flight's end closes the pop-up, runs the caller's callback and only then asks
 * the server for the diamonds.
 */
#include "app/shell/common/common_global.h"

#include "app/channel/channel.h"
#include "app/channel/channel_mgr.h"
#include "app/rewards/congratulation/common_congratulate_data.h"
#include "app/rewards/flying_reward/balance_on_show.h"
#include "app/rewards/flying_reward/reward_trasition_info.h"
#include "app/shell/account/info_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/login/login_model.h"
#include "app/shell/messages.h"
#include "framework/content/media/audio_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/tables/base_vo.h"
#include "framework/core/text/unit_convert_util.h"
#include "framework/core/time/date_time_mgr.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"

namespace ProjectApp {
namespace {

constexpr int kOfflineRewardSeconds = 300;

// Lets the accessors chain through a missing block without null checks. The blank is new at each
// call, so anything written into it is lost.
template <class T>
Ref<T> OrBlank(const Ref<T>& record) {
    return record ? record : Make<T>();
}

void CloseCongratulateView() {
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::CongratulationUI_Close);
}

}  // namespace

// `CommonInitCtrl` runs this on `Preferences_Inited`. Until then the three references are null and
// the accessors that go through them must not be called.
void CommonGlobal::Init() {
    preferencesMgr = PreferencesMgr::Instance();
    infoModel = ModuleMgr::Instance()->GetModel<InfoModel>();
    loginModel = ModuleMgr::Instance()->GetModel<LoginModel>();
}

// Handed on as the model holds it. Only the blocks inside are replaced by blanks, so the record
// itself must exist before `BasicData` or `PersonalData` is used.
Ref<S2C_info_data> CommonGlobal::InfoData() const {
    return infoModel->infoData;
}

Ref<S2C_reg_login_data> CommonGlobal::LoginData() const {
    return loginModel->loginData;
}

Ref<Conf> CommonGlobal::ConfData() const {
    return OrBlank(LoginData()->conf);
}

Ref<Basic> CommonGlobal::BasicData() const {
    return OrBlank(InfoData()->basic);
}

Ref<Personal> CommonGlobal::PersonalData() const {
    return OrBlank(InfoData()->personal);
}

Ref<RedeemCash> CommonGlobal::CashConf() const {
    return OrBlank(ConfData()->redeem_cash);
}

double CommonGlobal::CreaditExchangeRate() const {
    return LoginData()->gifts_credit_exchange_rate;
}

// Tests the same field as `Symol`, so the two fall back together: without a currency, amounts are
// in dollars at a rate of 1 with the sign "$".
double CommonGlobal::UseRate() const {
    return CashConf()->currency.IsNull() ? 1 : CashConf()->USD_rate;
}

std::string CommonGlobal::Symol() const {
    return CashConf()->currency.IsNull() ? "$" : CashConf()->currency.Str();
}

std::string CommonGlobal::Country() const {
    return CashConf()->country;
}

double CommonGlobal::Cash() const {
    return BasicData()->USD * CashConf()->USD_rate;
}

std::string CommonGlobal::CashString() const {
    return UnitConvertUtil::ConvertFloatUnit(Cash());
}

double CommonGlobal::Diamonds() const {
    return preferencesMgr->credit;
}

std::string CommonGlobal::DiamondsString() const {
    return UnitConvertUtil::ConvertIntUnit(TruncateToInt(Diamonds()));
}

double CommonGlobal::Coins() const {
    return preferencesMgr->Coin();
}

std::string CommonGlobal::CoinsString() const {
    return UnitConvertUtil::ConvertIntUnit(TruncateToInt(Coins()));
}

bool CommonGlobal::GiftSwitch() const {
    return infoModel->GiftSwitch();
}

// Rounds down to a tier. At 100 diamonds per dollar, 7300 diamonds make 73 dollars and give 50, so
// an exchange costs 5000. A rate of 0 skips the division and gives 1. The result is 1 even when
// the balance is below one dollar, so affordability has to be asked of `CanRedeemCash`.
int CommonGlobal::RedeemUSD() const {
    const int dollars = CreaditExchangeRate() > 0 ? TruncateToInt(Diamonds() / CreaditExchangeRate()) : 0;
    if (dollars >= 100) return 100;
    return dollars >= 50 ? 50 : 1;
}

std::string CommonGlobal::GetUserName() const {
    return infoModel->GetUserName();
}

std::string CommonGlobal::GetDefaultHead() const {
    return CommonLoadMgr::Instance()->LoadGameVellumUrl(CommonConst::defaultHead);
}

Ref<Texture> CommonGlobal::GetUserHead() {
    const std::string icon = PersonalData()->icon;
    if (icon.empty()) return nullptr;
    // The slot is on the heap and shared with the callback, because the picture may arrive after
    // this method has returned. A late picture lands in a slot that nobody reads any more; the
    // caller has to ask again to get it.
    const auto head = Make<Ref<Texture>>();
    CommonLoadMgr::Instance()->GetHeadTextureOrUrl(
        icon, {this, [head](const Ref<Texture>& texture) { *head = texture; }}, {});
    return *head;
}

// Inferred from the e-mail address in the info record; the kind of login itself is not looked at.
bool CommonGlobal::LoginFacebookOrGoogleStatus() const {
    return !PersonalData()->email.empty();
}

bool CommonGlobal::BindMobileStatus() const {
    return !PersonalData()->mobile.empty();
}

bool CommonGlobal::CanShowOffline() const {
    const int since = preferencesMgr->Offline_timestamp();
    // A timestamp of 0 or less means that there is nothing to reward. The limit is exclusive: away
    // since 1000, the player qualifies at 1301 but not at 1300.
    return since > 0 && DateTimeMgr::Instance()->GetServerCurrTimestamp() - since > kOfflineRewardSeconds;
}

bool CommonGlobal::IsVip() const {
    const Ref<Basic> basic = BasicData();
    // The first "vip" item decides, and later ones are not looked at. The second of expiry still
    // counts as valid.
    for (const Ref<IAP_Item>& item : ItemsOf(basic->IAP_items)) {
        if (item && item->id == "vip")
            return item->expire_time >= DateTimeMgr::Instance()->GetServerCurrTimestamp();
    }
    return false;
}

void CommonGlobal::BindingMobile() const {
    // Reads the number in the login reply, not the one in the info record that `BindMobileStatus`
    // uses.
    if (OrBlank(LoginData()->personal)->mobile.empty()) Channel::Current()->accountKitTokenCheck("");
}

void CommonGlobal::SetMusicStatus(int value) const {
    // The one value serves as both switch and volume, so 1 means on at full volume.
    AudioMgr::Instance()->SetIsOpenBGM(value != 0);
    AudioMgr::Instance()->SetBgmVolume(static_cast<float>(value));
}

void CommonGlobal::SetSoundStatus(int value) const {
    AudioMgr::Instance()->SetIsOpenEffect(value != 0);
    ToolkitSettings::Get().soundVolume = static_cast<float>(value);
}

bool CommonGlobal::RaiseDiamondForAlone(int diamond, const BaseVO& vo, const std::string& fileName,
                                        const Action<>& callback) const {
    if (diamond > 0) {
        PreferencesMgr::SaveCredit(diamond, vo, fileName);
        // Runs as soon as the request has been made, without waiting for the server's answer, so
        // `credit` may still be the old figure.
        callback();
        return false;
    }
    // A spend is negative. With 30 diamonds, -30 leaves 0 and is sent, while -31 only shows the
    // tip. A change of 0 also takes this path, so it never runs the callback.
    if (Diamonds() + diamond < 0) {
        ShowTips("No Enough Diamonds!");
        return false;
    }
    PreferencesMgr::SaveCredit(diamond, vo, fileName);
    return true;
}

// The shorter overloads only fill in blanks; the longest one builds the request and sends it.
void CommonGlobal::ShowRewardAni(RewardType type, int oldRewardNumber, int newRewardNumber,
                                 Action<> callback) const {
    ShowRewardAni(type, oldRewardNumber, newRewardNumber, {}, nullptr, std::move(callback));
}

void CommonGlobal::ShowRewardAni(RewardType type, int oldRewardNumber, int newRewardNumber, Vec3 target,
                                 const Ref<TextField>& textField, Action<> callback) const {
    ShowRewardAni(type, oldRewardNumber, newRewardNumber, target, textField, nullptr, "",
                  std::move(callback));
}

void CommonGlobal::ShowRewardAni(RewardType type, int oldRewardNumber, int newRewardNumber, Vec3 target,
                                 const Ref<TextField>& textField, const Ref<Widget>& highestObj,
                                 const std::string& audio, Action<> callback) const {
    const RewardTrasitionInfo flight = {.RewardType = type,
                                        .lastValue = static_cast<double>(oldRewardNumber),
                                        .newValue = static_cast<double>(newRewardNumber),
                                        .target = target,
                                        .gText = textField,
                                        .highestObject = highestObj,
                                        .audio = audio,
                                        .callback = std::move(callback)};
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenRewardTrasitionUI,
                                           Make<RewardTrasitionInfo>(flight));
}

void CommonGlobal::ShowCongratulateView(const std::string& url, int rewardNumber,
                                        const std::string& rewardContent, Action<> callback) const {
    // Only the default closes the pop-up. A caller that passes its own callback takes over the
    // closing.
    if (!callback) callback = &CloseCongratulateView;
    const auto request = Make<CommonCongratulateData>(url, rewardNumber, rewardContent, std::move(callback));
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::CongratulationUI_Open, request);
}

void CommonGlobal::ShowInterstitialCongratulateView(const std::string& url, int rewardNumber,
                                                    const std::string& rewardContent,
                                                    const Action<>& callback) {
    // Comes before the pop-up, because at the claim `ShowInterstitialAd` shows nothing unless an
    // ad is already loaded.
    ChannelMgr::Instance()->preClosePanelLoadInterstitialAd();
    const auto onClaim = [this, callback] {
        // The pop-up always receives `onClaim`, so the default close in `ShowCongratulateView`
        // does not apply and is repeated here for an empty callback.
        if (!callback) CloseCongratulateView();
        ShowInterstitialAd(0);
        callback();
    };
    ShowCongratulateView(url, rewardNumber, rewardContent, {this, onClaim});
}

void CommonGlobal::CongratulationToRewardAniFlow(int diamond, const Ref<BaseVO>& vo,
                                                 const std::string& fileName, const Action<>& callback) {
    // Captures copies, since the claim comes after this method has returned. The copied reference
    // keeps `vo` alive until `RewardAniCallback` dereferences it, so `vo` must not be null.
    const auto onClaim = [=, this] { CongratulationCallback(diamond, vo, fileName, callback); };
    ShowCongratulateView("congratulation_diamond", diamond, "You have Won {0} Diamonds", {this, onClaim});
}

void CommonGlobal::CongratulationCallback(int diamond, const Ref<BaseVO>& vo, const std::string& fileName,
                                          const Action<>& callback) {
    const auto onArrival = [=, this] { RewardAniCallback(diamond, vo, fileName, callback); };
    // Counts from the figure that `BalanceOnShow` gives, not from `Diamonds()`: with 120 there and
    // 30 won, the count runs from 120 to 150.
    const double shown = BalanceOnShow::Instance()->Diamonds();
    ShowRewardAni(RewardType::diamond, TruncateToInt(shown), TruncateToInt(shown + diamond),
                  {this, onArrival});
}

// The caller's callback runs before the diamonds are requested, so it must not expect them in the
// balance. It is not passed on to `RaiseDiamondForAlone`, which would run it a second time for a
// gain.
void CommonGlobal::RewardAniCallback(int diamond, const Ref<BaseVO>& vo, const std::string& fileName,
                                     const Action<>& callback) const {
    CloseCongratulateView();
    callback();
    RaiseDiamondForAlone(diamond, *vo, fileName);
}

bool CommonGlobal::ShowInterstitialAd(int /*type*/, const Action<bool>& callback) const {
    const Ref<ChannelMgr> channel = ChannelMgr::Instance();
    // Each refusal answers the callback here. Past this point the channel holds the callback, so
    // answering it here as well would break the promise of a single answer. The result true means
    // that the ad was handed over, not that it has been watched.
    if (IsVip() || !channel->CanShowInterstitial() || !channel->isPreLoadIntersititialAd()) {
        callback(false);
        return false;
    }
    LogUtil::Log("播放插屏广告");
    channel->ShowClosePanelInterstitialAd(callback, ChannelMgr::ChanceDraw::AlreadyWon);
    return true;
}

void CommonGlobal::ShowTips(const std::string& content) const {
    UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::C_OpenTipsUI, content);
}

void CommonGlobal::DispatchLocalBroadcast(const std::string& msg) const {
    // Carries the text in `def`, as `SendBroadcastToSever` does, but goes to the local dispatcher
    // and makes no request.
    const S2C_broadcast_data broadcast = {.msg = Make<BroadcastMsg>(BroadcastMsg{.def = msg})};
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::AddBroadcast, Make<S2C_broadcast_data>(broadcast));
}

void CommonGlobal::SendBroadcastToSever(const std::string& msg) const {
    SendRequest<C2S_broadcast>({.msg = Make<BroadcastMsg>(BroadcastMsg{.def = msg})});
}

}  // namespace ProjectApp
