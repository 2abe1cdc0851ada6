#pragma once

#include "app/channel/base_channel.h"

namespace ProjectApp {

/// Forwards every operation to the host method of the same name.
class AndroidChannel final : public BaseChannel {
public:
    std::string lang() override;
    std::string dev_fac() override;
    int sdk_int() override;
    std::string dev_model() override;
    bool isRoot() override;
    bool isProxy() override;
    bool isVPN() override;
    std::string pg() override;
    int ver_code() override;
    std::string ver() override;
    std::string os_ver() override;
    std::string channel() override;
    std::string imsi() override;
    std::string aid() override;
    std::string umid() override;
    std::string hash() override;
    bool debug() override;
    std::string network() override;

    std::string getFirebaseToken() override;
    bool firebaseIsLogin() override;
    std::string getAdWords() override;
    // Some of the overrides from here on call their base method for the log line. That works while
    // the base body does nothing else.
    void clearAdWords() override;
    void firebaseSignOut() override;
    void accountKitTokenCheck(const std::string& mobile) override;
    void facebookLogin() override;
    void googleLogin() override;
    void sendUID(const std::string& uid) override;

    void directorInitSuccess() override;
    void hideSplashPage() override;
    void feedback(const std::string& mailbox) override;
    void copy(const std::string& copy, const std::string& hint) override;
    void share(const std::string& jsonShareContent) override;
    void toast(const std::string& s) override;
    void openAppInGooglePlay() override;
    void updateApp(const std::string& json) override;

    // An empty text is logged but not passed to the host, here and in setAdLimitConfig.
    void setAdConfig(const std::string& adsConfig) override;
    void setAdLimitConfig(const std::string& adLimitJson) override;
    void setIntstitlAdInterval(int timeInterval) override;
    void preLoadInterstitialAd(const std::string& placementKey) override;
    bool isPreLoadIntersititialAd(const std::string& placementKey) override;
    void showInterstitialAd(const std::string& placementKey) override;
    void preLoadVideoAd(const std::string& placementKey) override;
    bool isPreLoadVideoAdSuccess(const std::string& placementKey) override;
    // Kept in the signature to match the base class; the host isn't given `viewId`.
    void showVideoAd(const std::string& placementKey, int viewId) override;
    void showBannerAdView() override;
    void hideBannerAdView() override;

    void openFyber() override;
    void openIronsource() override;
    void openTayjor() override;
    void clickSubscribeBtn(const std::string& skuId) override;
    void queryPurchaseHistory() override;
    void openAppInGooglePlayByPg(const std::string& pg) override;
    void openWebPage(const std::string& url) override;
    bool checkAppInstalled(const std::string& pg) override;
    void openApp(const std::string& pg) override;

    void onEvent(const std::string& key) override;
    void onEventParam(const std::string& key, const std::string& value) override;
    void onEventValue(const std::string& key, int value) override;
    void onProfileSignIn(const std::string& id) override;
    void setPlayerLevel(int level) override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;
    void failLevel(const std::string& level) override;
};

}  // namespace ProjectApp
