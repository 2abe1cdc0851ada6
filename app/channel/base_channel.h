/*
 * Sets out the calls that the app can make to its host as virtual methods, so that AndroidChannel
 * can replace them while callers work with the BaseChannel from Channel::Current. Calls go out
 * through these methods. Results that take time, such as a sign-in or a watched ad, come back
 * through the bridge in `api` and not as return values. Init isn't virtual: both classes share one
 * bridge setup, which has to run before a method that uses `api`.
 */
#pragma once

#include <string>

#include "app/prelude.h"
#include "platform/base/ref.h"

namespace platform {
// This type and the bridge are only declared, which keeps their headers out of the files that
// include this one. base_channel.cpp includes the bridge's header because it calls its methods.
class SceneObject;
}
namespace Astrolith {
class AndroidChannelApi;
}

namespace ProjectApp {

/// Everything the app asks of its host. These bodies are a stand-in for runs without one: they log, answer
/// with test values and fake the host's callbacks.
class BaseChannel : public Object {
public:
    /// Adds the bridge component, which receives the host's callbacks, to `root`.
    void Init(const Ref<SceneObject>& root);

    // Facts about the device and the installed app.
    virtual std::string lang();
    virtual std::string dev_fac();
    virtual int sdk_int();
    virtual std::string dev_model();
    virtual bool isRoot();
    virtual bool isProxy();
    virtual bool isVPN();
    virtual std::string pg();
    virtual int ver_code();
    virtual std::string ver();
    virtual std::string os_ver();
    virtual std::string channel();
    virtual std::string imsi();
    virtual std::string aid();
    virtual std::string umid();
    virtual std::string hash();
    // Read twice during Channel::Init, for the channel type and for IsDebugVersion, so the answer
    // has to be the same both times.
    virtual bool debug();
    virtual std::string network();

    // The account.
    virtual std::string getFirebaseToken();
    virtual bool firebaseIsLogin();
    // Empty when there is no install source to report.
    virtual std::string getAdWords();
    virtual void clearAdWords();
    virtual void firebaseSignOut();
    virtual void accountKitTokenCheck(const std::string& mobile);
    // Returns before or after the user has signed in, depending on the class. Wait for the
    // callback, not for the return.
    virtual void facebookLogin();
    virtual void googleLogin();
    virtual void sendUID(const std::string& uid);

    // The app and the system.
    virtual void directorInitSuccess();
    virtual void hideSplashPage();
    virtual void feedback(const std::string& mailbox);
    virtual void copy(const std::string& copy, const std::string& hint);
    virtual void share(const std::string& jsonShareContent);
    virtual void toast(const std::string& s);
    virtual void openAppInGooglePlay();
    virtual void updateApp(const std::string& json);

    // Ads.
    virtual void setAdConfig(const std::string& adsConfig);
    // Takes JSON text. An empty one is logged and has no other effect in either class.
    virtual void setAdLimitConfig(const std::string& adLimitJson);
    virtual void setIntstitlAdInterval(int timeInterval);
    virtual void preLoadInterstitialAd(const std::string& placementKey);
    // A question only: it doesn't start loading. Use preLoadInterstitialAd for that.
    virtual bool isPreLoadIntersititialAd(const std::string& placementKey);
    virtual void showInterstitialAd(const std::string& placementKey);
    virtual void preLoadVideoAd(const std::string& placementKey);
    virtual bool isPreLoadVideoAdSuccess(const std::string& placementKey);
    // Ends in a callback that carries the reward. Neither class uses `viewId`.
    virtual void showVideoAd(const std::string& placementKey, int viewId);
    virtual void showBannerAdView();
    virtual void hideBannerAdView();

    // Offer walls, subscriptions and other apps.
    virtual void openFyber();
    virtual void openIronsource();
    virtual void openTayjor();
    virtual void clickSubscribeBtn(const std::string& skuId);
    virtual void queryPurchaseHistory();
    virtual void openAppInGooglePlayByPg(const std::string& pg);
    virtual void openWebPage(const std::string& url);
    virtual bool checkAppInstalled(const std::string& pg);
    virtual void openApp(const std::string& pg);

    // Statistics.
    virtual void onEvent(const std::string& key);
    virtual void onEventParam(const std::string& key, const std::string& value);
    virtual void onEventValue(const std::string& key, int value);
    virtual void onProfileSignIn(const std::string& id);
    virtual void setPlayerLevel(int level);
    virtual void startLevel(const std::string& level);
    virtual void finishLevel(const std::string& level);
    virtual void failLevel(const std::string& level);

protected:
    Ref<AndroidChannelApi> api;
};

}  // namespace ProjectApp
