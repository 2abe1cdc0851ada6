#pragma once

#include <map>
#include <string>

#include "app/prelude.h"
#include "framework/core/dispatch/subscriber.h"
#include "framework/core/managers/mgr.h"
#include "platform/base/arg.h"
#include "platform/base/nullable_string.h"

namespace ProjectApp {

namespace Protocol {
struct S2C_push;
}

/// The app's service over the host channel: ads, sharing, statistics, and what the host has to tell the
/// server.
class ChannelMgr : public BaseMgr<ChannelMgr>, public Subscriber {
public:
    static constexpr const char* VideoAdFailedInfo = "Watching video failed, Please try again.";
    static constexpr const char* VideoAdLoadingInfo = "Watch video loading, Please try again.";

    void Init() override;
    void Dispose() override;

    void PreloadVideoAd();
    /// `callback` learns whether the video was watched to its reward. A later request replaces a pending one.
    void ShowVideoAd(Action<bool> callback);

    /// Whether the caller of an interstitial has already had a yes from `CanShowInterstitial`.
    enum class ChanceDraw { Needed, AlreadyWon };

    void preClosePanelLoadInterstitialAd();
    void preGetRewardLoadInterstitialAd();
    void preGetRewardInterstitialAd();
    /// For the close-panel placement.
    bool isPreLoadIntersititialAd();
    /// One draw against the server's percentage.
    bool CanShowInterstitial();
    /// `callBack` gets true when the ad has closed, or false at once when the draw refuses it.
    void ShowInterstitialAd(const std::string& adPlacement, Action<bool> callBack,
                            ChanceDraw draw = ChanceDraw::Needed);
    void ShowClosePanelInterstitialAd(Action<bool> callBack, ChanceDraw draw = ChanceDraw::Needed);
    void ShowGetRewardInterstitialAd(Action<bool> callBack);
    void ShowGameEndInterstitialAd(Action<bool> callBack);

    void Share(const std::string& code, bool isWhitelist);

    void SendStatisticEvent(const std::string& eventKey);
    void SendStatisticEventWithParam(const std::string& eventKey, const std::string& param);
    void SendStatisticEventWithTime(const std::string& eventKey, int time);
    void StartStatisticTimeEvent(const std::string& eventKey);
    /// Reports the milliseconds since the start, unless they exceed `maxSecond`, which is in milliseconds
    /// too.
    void EndStatisticTimeEvent(const std::string& eventKey, double maxSecond = UINT32_MAX);
    void DeleteStatisticTimeEvent(const std::string& eventKey);

    /// Sends the host's install referrer, when it has one. The host keeps it until the server has surely read
    /// it.
    void SendAdwords();

    /// These ask the server to schedule push notifications.
    void SendTestPush(const std::string& type, const std::string& content, const std::string& title,
                      int second);
    void SendOncePush(const std::string& type, const std::string& content, const std::string& title,
                      int hour);
    void SendPush(const std::string& type, const std::string& content, const std::string& title,
                  int dayOffset, int hour, int minute, int interval);
    void SendClearPush(const Ref<std::vector<NullableString>>& types);

private:
    void OnLoginBindToken(const Arg& param);
    void OnInterstitialAdClose();
    /// The host reports these too; the game has nothing to do on them.
    void OnVideoAdLoadStart() {}
    void OnVideoAdLoaded() {}
    void OnVideoAdClick() {}
    void OnVideoAdOpen();
    void OnVideoAdRewarded();
    void OnVideoAdClosed();
    void OnVideoAdFaiToLoaded();
    void OnAdEvent(const Arg& param);
    void OnShowPlatformTipsUI(const Arg& param);
    void OnS2CPush(const S2C_push& msg);
    void OnS2CHeartbeat();

    void EndVideoAd(bool isRewarded);
    /// With the prefix "new_user_" while the player is new.
    void SendPlayerEvent(const std::string& eventKey);

    Action<bool> interstitialAdCallBack;
    Action<bool> videoAdCallBack;
    /// Start times in milliseconds.
    std::map<std::string, double> timeEventStatisticDict;
    /// The heartbeat replies still to come on this connection before the referrer that was sent has surely
    /// been read: at most one heartbeat goes unanswered at a time, and the server answers in order. 0 when
    /// none is on its way.
    int heartbeatsUntilReferrerRead = 0;
};

}  // namespace ProjectApp
