/*
 * Turns game requests and host callbacks into ads, pushes, statistics and server requests. Calls
 * go out through Channel::Current, so Channel::Init has to run first. The host's answers come back
 * as messages on ChannelDispatcher, to which Init binds the handlers. An ad request leaves its
 * callback in a member, one for video and one for interstitial ads, until such a message answers
 * it. The install referrer follows a longer path: it is read from the host, sent to the server,
 * and cleared at the host on the second heartbeat after that.
 */
#include "app/channel/channel_mgr.h"

#include "app/channel/channel.h"
#include "app/channel/channel_records.h"
#include "app/protocol/account_messages.h"
#include "app/protocol/session_messages.h"
#include "app/shell/login/login_model.h"
#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/net/serialize_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/engine/random.h"

namespace ProjectApp {
namespace {

constexpr const char* kVideoPlacement = "RewardVideo_fs_mediation";
constexpr const char* kClosePanelPlacement = "Interstitial_fs_close";
constexpr const char* kGetRewardPlacement = "Interstitial_fs_task";
constexpr const char* kGameEndPlacement = "gameover_fs_close";

// How long the wait screen is asked to stay up for a video ad to open.
constexpr float kVideoWaitSeconds = 5;
/// On ChannelDispatcher, with the FirebaseUserInfo of a sign-in.
constexpr std::uint32_t kSignInParsedMsg = 1000;

// In seconds, the unit of a push's start and end. As doubles they also keep products such as hour
// * kHour out of int arithmetic.
constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
constexpr double kRepeatingPushLifetime = 15 * kDay;

Ref<LoginModel> Login() {
    return ModuleMgr::Instance()->GetModel<LoginModel>();
}

// A message that carries no string gives "", so the handlers below don't have to check for one.
std::string TextIn(const Arg& param) {
    return param.As<std::string>().value_or("");
}

double NowInSeconds() {
    return static_cast<double>(DateTimeMgr::Instance()->GetCurrTimestamp());
}

// Used for timing events, where whole seconds would be too coarse.
double NowInMilliseconds() {
    const Ref<DateTimeMgr> clock = DateTimeMgr::Instance();
    return clock->GetTimeStampInMilliSecond(clock->GetCurrDateTime());
}

/// The slot is emptied first, so that the callback can ask for the next ad.
void Answer(Action<bool>& pending, bool result) {
    // The old callback lives on as a temporary until the call ends, even if it stores a new one in
    // the same slot.
    std::exchange(pending, {})(result);
}

C2S_push_data MakePush(const std::string& type, const std::string& content, const std::string& title,
                       double start) {
    C2S_push_data push{.type = type, .content = content, .start = TruncateToInt(start)};
    // Without a title the field is left unset, which is not the same as sending an empty one.
    if (!title.empty()) push.title = title;
    return push;
}

void SendAndLog(const C2S_push_data& push, std::string_view logFormat) {
    SendRequest<C2S_push>(push);
    LogUtil::LogFormat(logFormat, DateTimeMgr::Instance()->TimestampToString(push.start));
}

}  // namespace

void ChannelMgr::Init() {
    BaseMgr::Init();
    const Ref<ChannelDispatcher> host = ChannelDispatcher::Instance();
    Listen(host, ChannelRawMsg::OnLoginBindToken, &ChannelMgr::OnLoginBindToken);
    // The message is only a signal: SendAdwords takes no argument and fetches the referrer from
    // the channel itself.
    Listen(host, ChannelRawMsg::SendAdwords, &ChannelMgr::SendAdwords);
    Listen(host, ChannelRawMsg::OnInterstitialAdClose, &ChannelMgr::OnInterstitialAdClose);
    Listen(host, ChannelRawMsg::OnVideoAdLoadStart, &ChannelMgr::OnVideoAdLoadStart);
    Listen(host, ChannelRawMsg::OnVideoAdLoaded, &ChannelMgr::OnVideoAdLoaded);
    Listen(host, ChannelRawMsg::OnVideoAdFaiToLoaded, &ChannelMgr::OnVideoAdFaiToLoaded);
    Listen(host, ChannelRawMsg::OnVideoAdOpen, &ChannelMgr::OnVideoAdOpen);
    Listen(host, ChannelRawMsg::OnVideoAdClick, &ChannelMgr::OnVideoAdClick);
    Listen(host, ChannelRawMsg::OnVideoAdRewarded, &ChannelMgr::OnVideoAdRewarded);
    Listen(host, ChannelRawMsg::OnVideoAdClosed, &ChannelMgr::OnVideoAdClosed);
    Listen(host, ChannelRawMsg::OnAdEvent, &ChannelMgr::OnAdEvent);
    Listen(AppDispatcher::Instance(), AppMsg::UI_ShowPlatformTipsUI, &ChannelMgr::OnShowPlatformTipsUI);
    Listen(WSNetDispatcher::Instance(), S2C_push::kName, &ChannelMgr::OnS2CPush);
    Listen(WSNetDispatcher::Instance(), S2C_heartbeat::kName, &ChannelMgr::OnS2CHeartbeat);
    // Replies from now on come over another connection.
    Listen(AppDispatcher::Instance(), AppMsg::WebSocketServer_ConnectStart,
           [this] { heartbeatsUntilReferrerRead = 0; });
}

void ChannelMgr::Dispose() {
    BaseMgr::Dispose();
    // The handlers are bound to this object and one lambda captures `this`, so they must not stay
    // registered once it is gone.
    StopListening();
}

void ChannelMgr::PreloadVideoAd() {
    Channel::Current()->preLoadVideoAd(kVideoPlacement);
}

void ChannelMgr::ShowVideoAd(Action<bool> callback) {
    // With no ad ready, the caller is told false at once and a load is started for the next try.
    // The callback isn't stored, so the slot is left as it was.
    if (!Channel::Current()->isPreLoadVideoAdSuccess(kVideoPlacement)) {
        PreloadVideoAd();
        App::ShowPlatformTipsUI(VideoAdLoadingInfo);
        callback(false);
        return;
    }
    // The callback given here only shows a tip. The caller's own answer still waits for the host
    // to report a reward, a close or a failed load.
    App::DisplayWaitTimeUI(kVideoWaitSeconds, [] { App::ShowPlatformTipsUI(VideoAdFailedInfo); });
    videoAdCallBack = std::move(callback);
    Channel::Current()->showVideoAd(kVideoPlacement, 0);
    SendPlayerEvent("video_ad_play");
}

void ChannelMgr::OnVideoAdOpen() {
    // The ad is on screen, so the wait screen goes. The caller isn't answered yet: opening an ad
    // earns nothing.
    App::HideWaitUI();
}

void ChannelMgr::OnVideoAdRewarded() {
    EndVideoAd(true);
    SendPlayerEvent("video_ad_complete");
}

void ChannelMgr::OnVideoAdClosed() {
    EndVideoAd(false);
}

void ChannelMgr::OnVideoAdFaiToLoaded() {
    // Comes before the tip because it also takes down the wait screen. The preload at the end gets
    // an ad ready for the next try.
    EndVideoAd(false);
    App::ShowPlatformTipsUI(VideoAdFailedInfo);
    PreloadVideoAd();
}

void ChannelMgr::EndVideoAd(bool isRewarded) {
    Answer(videoAdCallBack, isRewarded);
    App::HideWaitUI();
}

void ChannelMgr::preClosePanelLoadInterstitialAd() {
    Channel::Current()->preLoadInterstitialAd(kClosePanelPlacement);
}

void ChannelMgr::preGetRewardLoadInterstitialAd() {
    Channel::Current()->preLoadInterstitialAd(kGetRewardPlacement);
}

void ChannelMgr::preGetRewardInterstitialAd() {
    // Go by the placement, not the method name: this loads the ad that ShowGameEndInterstitialAd
    // shows.
    Channel::Current()->preLoadInterstitialAd(kGameEndPlacement);
}

bool ChannelMgr::isPreLoadIntersititialAd() {
    // Speaks for the close-panel placement alone and says nothing about the other two.
    return Channel::Current()->isPreLoadIntersititialAd(kClosePanelPlacement);
}

bool ChannelMgr::CanShowInterstitial() {
    // `basic` can be null, for which the chance counts as 0 and no ad is shown.
    const Ref<Basic> basic = Login()->loginData->basic;
    const double percentage = basic ? basic->IDP : 0;
    const float probability = static_cast<float>(percentage) / 100;
    // The exact comparison works because 0 / 100 is exactly 0. Leaving here saves the draw.
    if (probability == 0) {
        LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial 不显示插屏 IDP:{0} probability:{1}", percentage,
                           probability);
        return false;
    }
    const float drawn = Random::Value();
    // With IDP 30 the probability is 0.3: a draw of 0.25 allows the ad, one of 0.3 or more
    // doesn't.
    const bool isAllowed = drawn < probability;
    LogUtil::LogFormat("[ChannelMgr]CanShowInterstitial probability:{0} randomSeed:{1} 是否显示插屏{2}",
                       probability, drawn, isAllowed);
    return isAllowed;
}

void ChannelMgr::ShowInterstitialAd(const std::string& adPlacement, Action<bool> callBack, ChanceDraw draw) {
    // A lost draw answers false at once and never reaches the host. Any value of `draw` other than
    // Needed skips the chance altogether.
    if (draw == ChanceDraw::Needed && !CanShowInterstitial()) {
        callBack(false);
        return;
    }
    interstitialAdCallBack = std::move(callBack);
    Channel::Current()->showInterstitialAd(adPlacement);
    SendPlayerEvent("interstitial_ad_show");
}

void ChannelMgr::ShowClosePanelInterstitialAd(Action<bool> callBack, ChanceDraw draw) {
    ShowInterstitialAd(kClosePanelPlacement, std::move(callBack), draw);
}

void ChannelMgr::ShowGetRewardInterstitialAd(Action<bool> callBack) {
    ShowInterstitialAd(kGetRewardPlacement, std::move(callBack));
}

void ChannelMgr::ShowGameEndInterstitialAd(Action<bool> callBack) {
    ShowInterstitialAd(kGameEndPlacement, std::move(callBack));
}

void ChannelMgr::OnInterstitialAdClose() {
    // True means that an ad was shown and closed; false comes only from a lost draw.
    Answer(interstitialAdCallBack, true);
}

void ChannelMgr::Share(const std::string& code, bool isWhitelist) {
    LogUtil::LogFormat("[ChannelMgr]分享 code:{0} isWhitelist:{1}", code, isWhitelist);
    const std::string text =
        "Everyday is Brisken! Scratcher and Free Cash Rewards In Pelmora! Now Download and Input My Referral "
        "Code: " +
        code + " to Win Cash!";
    const Ref<Conf> conf = Login()->loginData->conf;
    // If the server sent no links, default ones take their place, so sharing still goes ahead.
    // `conf` itself has to be there.
    const ShareLinks links = conf->share_links ? *conf->share_links : ShareLinks();
    // The code is added right after the link, so a link ending in "code=" becomes "code=AB12" for
    // code AB12. The two fields differ in the link alone.
    const ShareContent content{.whatsapp = text + links.whatsapp.Str() + code,
                               .more = text + links.more.Str() + code};
    Channel::Current()->share(SerializeUtil::ToJson(content));
    SendPlayerEvent("share");
}

void ChannelMgr::SendStatisticEvent(const std::string& eventKey) {
    Channel::Current()->onEvent(eventKey);
}

void ChannelMgr::SendStatisticEventWithParam(const std::string& eventKey, const std::string& param) {
    Channel::Current()->onEventParam(eventKey, param);
}

void ChannelMgr::SendStatisticEventWithTime(const std::string& eventKey, int time) {
    Channel::Current()->onEventValue(eventKey, time);
}

void ChannelMgr::SendPlayerEvent(const std::string& eventKey) {
    // Splits the figures by kind of player: "share" is counted as "new_user_share" while isNewUser
    // is set.
    SendStatisticEvent(Login()->isNewUser ? "new_user_" + eventKey : eventKey);
}

void ChannelMgr::StartStatisticTimeEvent(const std::string& eventKey) {
    // Starting a key that is already running sets its start time anew.
    timeEventStatisticDict[eventKey] = NowInMilliseconds();
}

void ChannelMgr::EndStatisticTimeEvent(const std::string& eventKey, double maxSecond) {
    // extract takes the entry out as it finds it, so an event can be ended once per start. An end
    // without a start, or after DeleteStatisticTimeEvent, does nothing.
    const auto running = timeEventStatisticDict.extract(eventKey);
    if (!running) return;
    const double elapsed = NowInMilliseconds() - running.mapped();
    if (elapsed > 0 && elapsed <= maxSecond) SendStatisticEventWithTime(eventKey, TruncateToInt(elapsed));
}

void ChannelMgr::DeleteStatisticTimeEvent(const std::string& eventKey) {
    timeEventStatisticDict.erase(eventKey);
}

void ChannelMgr::SendAdwords() {
    const std::string referrer = Channel::Current()->getAdWords();
    if (referrer.empty()) return;
    C2S_adwords request;
    request.data = Make<C2S_adwords_data>(C2S_adwords_data{.referrer = referrer});
    // The count starts only if the send succeeded. Otherwise the host isn't told to clear the
    // referrer, and a later SendAdwords can try again.
    if (WSNetMgr::Instance()->ImmediateSend(request)) heartbeatsUntilReferrerRead = 2;
    LogUtil::Log("[ChannelMgr]SendAdwords adwords:" + referrer);
}

void ChannelMgr::OnS2CHeartbeat() {
    // The first heartbeat may already have been on its way when the referrer was sent, so it
    // proves nothing. The count goes from 2 to 1 on that one and to 0 on the next, which clears
    // the referrer. At 0 the first test stops it from going negative. A new connection also sets
    // it to 0, which leaves the referrer at the host to be sent again.
    if (heartbeatsUntilReferrerRead > 0 && --heartbeatsUntilReferrerRead == 0)
        Channel::Current()->clearAdWords();
}

void ChannelMgr::OnAdEvent(const Arg& param) {
    C2S_ad_event request;
    // The host's text is parsed into the request's own data type, so its JSON has to match the
    // fields of C2S_ad_event_data.
    request.data = SerializeUtil::ToObject<C2S_ad_event_data>(TextIn(param));
    request.Send();
    LogUtil::Log("[ChannelMgr]OnAdEvent");
}

void ChannelMgr::OnLoginBindToken(const Arg& param) {
    // Sent on under a second id on the same dispatcher, so listeners get a parsed record and not
    // the host's text. That id must differ from the ChannelRawMsg ids, or this handler could be
    // called with its own result.
    ChannelDispatcher::Instance()->Dispatch(kSignInParsedMsg,
                                            SerializeUtil::ToObject<FirebaseUserInfo>(TextIn(param)));
}

void ChannelMgr::OnShowPlatformTipsUI(const Arg& param) {
    Channel::Current()->toast(TextIn(param));
}

void ChannelMgr::SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                              int second) {
    SendAndLog(MakePush(type, content, title, NowInSeconds() + second),
               "[ChannelMgr]SendTestPush 推送消息将于：{0} 开始推送");
}

void ChannelMgr::SendOncePush(const std::string& type, const std::string& content, const std::string& title,
                              int hour) {
    // `hour` counts from now and isn't an hour of the day: 2 gives a start 7200 seconds ahead.
    SendAndLog(MakePush(type, content, title, NowInSeconds() + hour * kHour),
               "[ChannelMgr]SendOncePush 推送消息将于：{0} 开始推送");
}

void ChannelMgr::SendPush(const std::string& type, const std::string& content, const std::string& title,
                          int dayOffset, int hour, int minute, int interval) {
    const DateTime now = DateTimeMgr::Instance()->GetCurrDateTime();
    // Only year, month and day are passed on, so the offsets below count from the start of the
    // current day.
    const double today = DateTimeMgr::Instance()->GetTimeStamp({now.year, now.month, now.day});
    C2S_push_data push =
        MakePush(type, content, title, today + dayOffset * kDay + hour * kHour + minute * kMinute);
    push.interval = interval;
    // Only a repeating push gets an end. It is counted from today and not from the start, so a
    // push that begins in 3 days repeats for less than 12.
    if (interval > 0) push.end = TruncateToInt(today + kRepeatingPushLifetime);
    SendAndLog(push, "[ChannelMgr]SendPush 推送消息将于：{0} 开始推送");
}

void ChannelMgr::SendClearPush(const ListRef<NullableString>& types) {
    // A null list sends nothing. An empty list isn't null and is still sent.
    if (!types) return;
    SendRequest<C2S_clear_push>({.types = types});
    LogUtil::Log("[ChannelMgr]清除推送");
}

void ChannelMgr::OnS2CPush(const S2C_push& msg) {
    LogUtil::Log("[ChannelMgr]响应推送回调 msg: " + msg.GetJson());
}

}  // namespace ProjectApp
