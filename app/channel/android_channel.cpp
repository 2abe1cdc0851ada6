/*
 * Answers the app's requests by calling the host method named in a string, through the `api`
 * bridge that BaseChannel::Init creates, so Init has to run before the methods here. Getters name
 * the expected result type as a template argument and return the host's answer as it comes;
 * commands pass their arguments in a braced list and return nothing. The log line comes from
 * BaseChannel where its body only logs, and from a ChannelLog constant where that body would also
 * fake an answer or a callback. Results of sign-ins and ads come back as host callbacks, which
 * ChannelMgr listens for.
 */
#include "app/channel/android_channel.h"

#include "app/channel/channel_log.h"
#include "framework/core/device/android_channel_api.h"
#include "framework/core/log/log_util.h"

// Where an operation calls the base class, all that does is write the log line.
namespace ProjectApp {

std::string AndroidChannel::lang() {
    // The string is the name by which the host is asked, so it has to change together with the
    // host's method, and the template argument has to fit what that method returns. The base
    // method isn't called, here or in the other device facts, since its test value has no use
    // beside the host's answer.
    return api->CallReturnApi<std::string>("lang");
}

std::string AndroidChannel::dev_fac() {
    return api->CallReturnApi<std::string>("dev_fac");
}

int AndroidChannel::sdk_int() {
    return api->CallReturnApi<int>("sdk_int");
}

std::string AndroidChannel::dev_model() {
    return api->CallReturnApi<std::string>("dev_model");
}

bool AndroidChannel::isRoot() {
    return api->CallReturnApi<bool>("isRoot");
}

bool AndroidChannel::isProxy() {
    return api->CallReturnApi<bool>("isProxy");
}

bool AndroidChannel::isVPN() {
    return api->CallReturnApi<bool>("isVPN");
}

std::string AndroidChannel::pg() {
    return api->CallReturnApi<std::string>("pg");
}

int AndroidChannel::ver_code() {
    return api->CallReturnApi<int>("ver_code");
}

std::string AndroidChannel::ver() {
    return api->CallReturnApi<std::string>("ver");
}

std::string AndroidChannel::os_ver() {
    return api->CallReturnApi<std::string>("os_ver");
}

std::string AndroidChannel::channel() {
    return api->CallReturnApi<std::string>("channel");
}

std::string AndroidChannel::imsi() {
    return api->CallReturnApi<std::string>("imsi");
}

std::string AndroidChannel::aid() {
    return api->CallReturnApi<std::string>("aid");
}

std::string AndroidChannel::umid() {
    return api->CallReturnApi<std::string>("umid");
}

std::string AndroidChannel::hash() {
    return api->CallReturnApi<std::string>("hash");
}

bool AndroidChannel::debug() {
    // Channel::Init turns this answer into the channel type, the log viewer's gesture count and
    // the IsDebugVersion flag.
    return api->CallReturnApi<bool>("debug");
}

std::string AndroidChannel::network() {
    return api->CallReturnApi<std::string>("network");
}

std::string AndroidChannel::getFirebaseToken() {
    LogUtil::Log(ChannelLog::kGetFirebaseToken);
    return api->CallReturnApi<std::string>("getFirebaseToken");
}

bool AndroidChannel::firebaseIsLogin() {
    LogUtil::Log(ChannelLog::kFirebaseIsLogin);
    return api->CallReturnApi<bool>("firebaseIsLogin");
}

std::string AndroidChannel::getAdWords() {
    LogUtil::Log(ChannelLog::kGetAdWords);
    // ChannelMgr::SendAdwords takes an empty result to mean that there is nothing to report.
    return api->CallReturnApi<std::string>("getAdWords");
}

void AndroidChannel::clearAdWords() {
    BaseChannel::clearAdWords();
    // ChannelMgr calls this on the second heartbeat after a sent referrer, not straight after
    // sending.
    api->CallVoidApi("clearAdWords");
}

void AndroidChannel::firebaseSignOut() {
    BaseChannel::firebaseSignOut();
    api->CallVoidApi("firebaseSignOut");
}

void AndroidChannel::accountKitTokenCheck(const std::string& mobile) {
    LogUtil::Log(ChannelLog::kAccountKitTokenCheck);
    // The base method would report a fixed test number through onAccountKitMobile, whatever
    // `mobile` holds, so only its log line is shared. That line has no placeholder, so the number
    // stays out of it.
    api->CallVoidApi("accountKitTokenCheck", {mobile});
}

void AndroidChannel::facebookLogin() {
    LogUtil::Log(ChannelLog::kFacebookLogin);
    // Calling the base method as well would sign in the test user beside the host's own login. The
    // same goes for googleLogin.
    api->CallVoidApi("facebookLogin");
}

void AndroidChannel::googleLogin() {
    LogUtil::Log(ChannelLog::kGoogleLogin);
    api->CallVoidApi("googleLogin");
}

void AndroidChannel::sendUID(const std::string& uid) {
    // The base method logs a mask in place of the uid, while the host gets the real one below.
    BaseChannel::sendUID(uid);
    api->CallVoidApi("sendUID", {uid});
}

void AndroidChannel::directorInitSuccess() {
    BaseChannel::directorInitSuccess();
    api->CallVoidApi("directorInitSuccess");
}

void AndroidChannel::hideSplashPage() {
    BaseChannel::hideSplashPage();
    api->CallVoidApi("hideSplashPage");
}

void AndroidChannel::feedback(const std::string& mailbox) {
    BaseChannel::feedback(mailbox);
    api->CallVoidApi("feedback", {mailbox});
}

void AndroidChannel::copy(const std::string& copy, const std::string& hint) {
    // The base method would set the clipboard itself. Here that is left to the host, which gets
    // the text first and the hint second.
    LogUtil::LogFormat(ChannelLog::kCopy, copy, hint);
    api->CallVoidApi("copy", {copy, hint});
}

void AndroidChannel::share(const std::string& jsonShareContent) {
    LogUtil::LogFormat(ChannelLog::kShare, jsonShareContent);
    // The base method reports shareSuccess at once, which here would come before the host had even
    // been asked.
    api->CallVoidApi("share", {jsonShareContent});
}

void AndroidChannel::toast(const std::string& s) {
    BaseChannel::toast(s);
    api->CallVoidApi("toast", {s});
}

void AndroidChannel::openAppInGooglePlay() {
    LogUtil::Log(ChannelLog::kOpenAppInGooglePlay);
    api->CallVoidApi("openAppInGooglePlay");
}

void AndroidChannel::updateApp(const std::string& json) {
    LogUtil::LogFormat(ChannelLog::kUpdateApp, json);
    api->CallVoidApi("updateApp", {json});
}

void AndroidChannel::setAdConfig(const std::string& adsConfig) {
    BaseChannel::setAdConfig(adsConfig);
    // An empty config is logged by the base method but goes no further, so this call can't be used
    // to blank a config at the host.
    if (!adsConfig.empty()) api->CallVoidApi("setAdConfig", {adsConfig});
}

void AndroidChannel::setAdLimitConfig(const std::string& adLimitJson) {
    BaseChannel::setAdLimitConfig(adLimitJson);
    // Same rule as in setAdConfig: "" stops after the log line, while "{}" isn't empty and is
    // sent.
    if (!adLimitJson.empty()) api->CallVoidApi("setAdLimitConfig", {adLimitJson});
}

void AndroidChannel::setIntstitlAdInterval(int timeInterval) {
    BaseChannel::setIntstitlAdInterval(timeInterval);
    api->CallVoidApi("setIntstitlAdInterval", {timeInterval});
}

void AndroidChannel::preLoadInterstitialAd(const std::string& placementKey) {
    BaseChannel::preLoadInterstitialAd(placementKey);
    api->CallVoidApi("preLoadInterstitialAd", {placementKey});
}

bool AndroidChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    // The host is asked before logging because the log line has a placeholder for the answer.
    // Asking once and keeping the result makes the logged and the returned value the same.
    const bool isPreLoad = api->CallReturnApi<bool>("isPreLoadIntersititialAd", {placementKey});
    LogUtil::LogFormat(ChannelLog::kIsPreLoadIntersititialAd, placementKey, isPreLoad);
    return isPreLoad;
}

void AndroidChannel::showInterstitialAd(const std::string& placementKey) {
    // The base method calls onInterstitialAdClose at once, which would answer the waiting caller
    // before the ad had been shown.
    LogUtil::LogFormat(ChannelLog::kShowInterstitialAd, placementKey);
    api->CallVoidApi("showInterstitialAd", {placementKey});
}

void AndroidChannel::preLoadVideoAd(const std::string& placementKey) {
    BaseChannel::preLoadVideoAd(placementKey);
    api->CallVoidApi("preLoadVideoAd", {placementKey});
}

bool AndroidChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    // Unlike the interstitial check, this log line has no placeholder for the answer, so it can be
    // written before the host is asked.
    LogUtil::LogFormat(ChannelLog::kIsPreLoadVideoAdSuccess, placementKey);
    return api->CallReturnApi<bool>("isPreLoadVideoAdSuccess", {placementKey});
}

void AndroidChannel::showVideoAd(const std::string& placementKey, int /*viewId*/) {
    LogUtil::LogFormat(ChannelLog::kShowVideoAd, placementKey);
    // The host gets the placement alone; the view id is dropped. The base method must not be
    // called here, since it reports the reward at once and the player would be paid before
    // watching.
    api->CallVoidApi("showVideoAd", {placementKey});
}

void AndroidChannel::showBannerAdView() {
    BaseChannel::showBannerAdView();
    api->CallVoidApi("showBannerAdView");
}

void AndroidChannel::hideBannerAdView() {
    BaseChannel::hideBannerAdView();
    api->CallVoidApi("hideBannerAdView");
}

void AndroidChannel::openFyber() {
    BaseChannel::openFyber();
    api->CallVoidApi("openFyber");
}

void AndroidChannel::openIronsource() {
    BaseChannel::openIronsource();
    api->CallVoidApi("openIronsource");
}

void AndroidChannel::openTayjor() {
    BaseChannel::openTayjor();
    api->CallVoidApi("openTayjor");
}

void AndroidChannel::clickSubscribeBtn(const std::string& skuId) {
    BaseChannel::clickSubscribeBtn(skuId);
    api->CallVoidApi("clickSubscribeBtn", {skuId});
}

void AndroidChannel::queryPurchaseHistory() {
    BaseChannel::queryPurchaseHistory();
    api->CallVoidApi("queryPurchaseHistory");
}

void AndroidChannel::openAppInGooglePlayByPg(const std::string& pg) {
    // Inside this method `pg` is the argument and hides the method pg(), so it names the app to
    // open, not this one.
    BaseChannel::openAppInGooglePlayByPg(pg);
    api->CallVoidApi("openAppInGooglePlayByPg", {pg});
}

void AndroidChannel::openWebPage(const std::string& url) {
    BaseChannel::openWebPage(url);
    api->CallVoidApi("openWebPage", {url});
}

bool AndroidChannel::checkAppInstalled(const std::string& pg) {
    LogUtil::LogFormat(ChannelLog::kCheckAppInstalled, pg);
    // The base method says true for whatever it is given, so it can't be used even for its log
    // line.
    return api->CallReturnApi<bool>("checkAppInstalled", {pg});
}

void AndroidChannel::openApp(const std::string& pg) {
    BaseChannel::openApp(pg);
    api->CallVoidApi("openApp", {pg});
}

void AndroidChannel::onEvent(const std::string& key) {
    BaseChannel::onEvent(key);
    api->CallVoidApi("onEvent", {key});
}

void AndroidChannel::onEventParam(const std::string& key, const std::string& value) {
    BaseChannel::onEventParam(key, value);
    api->CallVoidApi("onEventParam", {key, value});
}

void AndroidChannel::onEventValue(const std::string& key, int value) {
    BaseChannel::onEventValue(key, value);
    // The list mixes a string and an int, and the host receives them in this order.
    api->CallVoidApi("onEventValue", {key, value});
}

void AndroidChannel::onProfileSignIn(const std::string& id) {
    BaseChannel::onProfileSignIn(id);
    api->CallVoidApi("onProfileSignIn", {id});
}

void AndroidChannel::setPlayerLevel(int level) {
    BaseChannel::setPlayerLevel(level);
    api->CallVoidApi("setPlayerLevel", {level});
}

void AndroidChannel::startLevel(const std::string& level) {
    BaseChannel::startLevel(level);
    api->CallVoidApi("startLevel", {level});
}

void AndroidChannel::finishLevel(const std::string& level) {
    BaseChannel::finishLevel(level);
    api->CallVoidApi("finishLevel", {level});
}

void AndroidChannel::failLevel(const std::string& level) {
    BaseChannel::failLevel(level);
    api->CallVoidApi("failLevel", {level});
}

}  // namespace ProjectApp
