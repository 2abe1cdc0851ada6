/*
 * Plays the host's part with fixed values. Plain notices write a log line, questions about the
 * device, account and ads get answers that let the app carry on, and operations that a host would
 * answer later call the bridge's callback directly, before they return. AndroidChannel calls some
 * of these bodies for their log line. If one of those gains a further effect, its text has to move
 * to ChannelLog and AndroidChannel has to stop calling it. Init comes first, because the faked
 * callbacks go through `api`.
 */
#include "app/channel/base_channel.h"

#include "app/channel/channel_log.h"
#include "app/channel/channel_records.h"
#include "framework/core/app/app_const.h"
#include "framework/core/device/android_channel_api.h"
#include "framework/core/device/device_const.h"
#include "framework/core/log/log_util.h"
#include "framework/core/log/secret_mask.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/net/prefs_util.h"
#include "platform/engine/device.h"

namespace ProjectApp {
namespace {

// Used by getFirebaseToken and by the test sign-in, so both give the same token.
constexpr const char* kTestToken = "test-token";
constexpr const char* kTestMobile = "15555550100";
constexpr const char* kTestStorePage = "https://store.example/";

// Builds the text that a finished sign-in delivers: a FirebaseUserInfo as JSON, the record that
// ChannelMgr::OnLoginBindToken parses from its argument. `provider` ends up in `type`, so the two
// logins differ in that field alone.
std::string TestSignIn(const char* provider) {
    // Designated initializers must follow the order in which the fields are declared, so moving a
    // field in FirebaseUserInfo means moving it here.
    return SerializeUtil::ToJson(FirebaseUserInfo{.isSuccess = true,
                                                  .type = provider,
                                                  .id = "test-user",
                                                  .nick = "Drummet",
                                                  .sex = "2",
                                                  .mobile = kTestMobile,
                                                  .email = "drummet@example.com",
                                                  .firebase_token = kTestToken});
}

}  // namespace

void BaseChannel::Init(const Ref<SceneObject>& root) {
    // The bridge is a component of `root`, so `root` must exist first and has to stay alive as
    // long as the channel is used.
    api = root->AddComponent<AndroidChannelApi>();
}

std::string BaseChannel::lang() {
    return "en";
}

std::string BaseChannel::dev_fac() {
    return "Desktop";
}

int BaseChannel::sdk_int() {
    // API level 28 is Android 9, so checks on the level take the branches for that release.
    return 28;
}

std::string BaseChannel::dev_model() {
    return "Test device";
}

bool BaseChannel::isRoot() {
    return false;
}

bool BaseChannel::isProxy() {
    // True here and in isVPN, while isRoot says false. A check that turns away proxies or VPNs
    // would turn away this test device too.
    return true;
}

bool BaseChannel::isVPN() {
    return true;
}

std::string BaseChannel::pg() {
    return AppConst::Get().PackageName;
}

int BaseChannel::ver_code() {
    return 1;
}

std::string BaseChannel::ver() {
    return AppConst::Get().PackageVersion;
}

std::string BaseChannel::os_ver() {
    return "";
}

std::string BaseChannel::channel() {
    return "";
}

std::string BaseChannel::imsi() {
    return "";
}

std::string BaseChannel::aid() {
    const std::string key = PrefsKeyConst::Channel_newAidTest;
    // The first call stores the current timestamp as the id, and later calls find it and leave it
    // alone. If the first call comes at timestamp 5000, "5000" is returned then and on later runs,
    // until the stored value is removed.
    if (PrefsUtil::ReadString(key).empty())
        PrefsUtil::WriteString(key, ToText(DateTimeMgr::Instance()->GetCurrTimestamp()));
    // Read back from the store so that the first call and later ones return the same text.
    return PrefsUtil::ReadString(key);
}

std::string BaseChannel::umid() {
    return DeviceConst::DeviceIdentifier();
}

std::string BaseChannel::hash() {
    return "";
}

bool BaseChannel::debug() {
    // Makes Channel::SetCurrChannelType choose LocalDebug, which sets the log viewer's gesture
    // count to 10 instead of 50.
    return true;
}

std::string BaseChannel::network() {
    return "wifi";
}

std::string BaseChannel::getFirebaseToken() {
    LogUtil::Log(ChannelLog::kGetFirebaseToken);
    return kTestToken;
}

bool BaseChannel::firebaseIsLogin() {
    LogUtil::Log(ChannelLog::kFirebaseIsLogin);
    return true;
}

std::string BaseChannel::getAdWords() {
    LogUtil::Log(ChannelLog::kGetAdWords);
    // With no referrer, ChannelMgr::SendAdwords returns before it builds a request.
    return "";
}

void BaseChannel::clearAdWords() {
    LogUtil::Log("[Channel]清除AdWords (安装来源)");
}

void BaseChannel::firebaseSignOut() {
    LogUtil::Log("[Channel]登出firebase");
}

void BaseChannel::accountKitTokenCheck(const std::string& /*mobile*/) {
    LogUtil::Log(ChannelLog::kAccountKitTokenCheck);
    // Reports the test number as the checked one, whatever number was asked about.
    api->onAccountKitMobile(kTestMobile);
}

void BaseChannel::facebookLogin() {
    LogUtil::Log(ChannelLog::kFacebookLogin);
    // The callback runs inside this call, so a caller has to be ready for the result before it
    // asks for the login.
    api->onLoginBindToken(TestSignIn("facebook"));
}

void BaseChannel::googleLogin() {
    LogUtil::Log(ChannelLog::kGoogleLogin);
    api->onLoginBindToken(TestSignIn("google"));
}

void BaseChannel::sendUID(const std::string& /*uid*/) {
    // The uid is left out of the log on purpose: the parameter is unnamed and a mask fills the
    // placeholder.
    LogUtil::LogFormat("[Channel发送UID{0}", MaskedValue);
}

void BaseChannel::directorInitSuccess() {
    LogUtil::Log("[Channel]通知客户端场景已经初始化");
}

void BaseChannel::hideSplashPage() {
    LogUtil::Log("[Channel]隐藏闪屏");
}

void BaseChannel::feedback(const std::string& mailbox) {
    LogUtil::LogFormat("[Channel]邮箱反馈 (只传邮箱){0}", mailbox);
}

void BaseChannel::copy(const std::string& copy, const std::string& hint) {
    LogUtil::LogFormat(ChannelLog::kCopy, copy, hint);
    // A real effect on the device, not just a log line. The hint appears in the log alone.
    Device::SetClipboard(copy);
}

void BaseChannel::share(const std::string& jsonShareContent) {
    LogUtil::LogFormat(ChannelLog::kShare, jsonShareContent);
    // The callback takes its result as text, hence "true" in quotes.
    api->shareSuccess("true");
}

void BaseChannel::toast(const std::string& s) {
    LogUtil::LogFormat("[Channel]消息框:{0}", s);
}

void BaseChannel::openAppInGooglePlay() {
    LogUtil::Log(ChannelLog::kOpenAppInGooglePlay);
    Device::OpenUrl(kTestStorePage);
}

void BaseChannel::updateApp(const std::string& json) {
    LogUtil::LogFormat(ChannelLog::kUpdateApp, json);
    Device::OpenUrl(kTestStorePage);
}

void BaseChannel::setAdConfig(const std::string& adsConfig) {
    // An empty config gets its own wording, so the log shows the difference between an empty
    // config and a missing call.
    LogUtil::Log(adsConfig.empty() ? "[Channel]设置广告配置 配置为空"
                                   : "[Channel]设置广告配置 adsConfig:" + adsConfig);
}

void BaseChannel::setAdLimitConfig(const std::string& adLimitJson) {
    LogUtil::Log(adLimitJson.empty() ? "[Channel]设置广告限制配置 配置为空"
                                     : "[Channel]设置广告限制配置 adLimitJson:" + adLimitJson);
}

void BaseChannel::setIntstitlAdInterval(int timeInterval) {
    LogUtil::LogFormat("[Channel]设置插屏时间间隔 timeInterval:{0}", timeInterval);
}

void BaseChannel::preLoadInterstitialAd(const std::string& placementKey) {
    LogUtil::LogFormat("[Channel]缓存插屏广告 placementKey:{0}", placementKey);
}

bool BaseChannel::isPreLoadIntersititialAd(const std::string& placementKey) {
    // The literal true fills the {1} of the log line and must match the value returned below.
    LogUtil::LogFormat(ChannelLog::kIsPreLoadIntersititialAd, placementKey, true);
    return true;
}

void BaseChannel::showInterstitialAd(const std::string& placementKey) {
    LogUtil::LogFormat(ChannelLog::kShowInterstitialAd, placementKey);
    // Reports the ad as closed at once. This is what releases the callback that
    // ChannelMgr::ShowInterstitialAd has stored.
    api->onInterstitialAdClose(placementKey);
}

void BaseChannel::preLoadVideoAd(const std::string& placementKey) {
    LogUtil::LogFormat("[Channel]缓存视频广告 placementKey:{0}", placementKey);
}

bool BaseChannel::isPreLoadVideoAdSuccess(const std::string& placementKey) {
    LogUtil::LogFormat(ChannelLog::kIsPreLoadVideoAdSuccess, placementKey);
    // True sends ChannelMgr::ShowVideoAd on to showVideoAd; with false it would preload, show a
    // tip and answer its caller with false.
    return true;
}

void BaseChannel::showVideoAd(const std::string& placementKey, int /*viewId*/) {
    LogUtil::LogFormat(ChannelLog::kShowVideoAd, placementKey);
    // Goes straight to the reward, with no report of opening or closing, so code that waits for
    // those reports isn't reached from here.
    api->onVideoAdRewarded(placementKey);
}

void BaseChannel::showBannerAdView() {
    LogUtil::Log("[Channel]显示底部横幅广告");
}

void BaseChannel::hideBannerAdView() {
    LogUtil::Log("[Channel]隐藏底部横幅广告");
}

void BaseChannel::openFyber() {
    LogUtil::Log("[Channel]打开Fyber积分墙");
}

void BaseChannel::openIronsource() {
    LogUtil::Log("[Channel]打开Ironsource积分墙");
}

void BaseChannel::openTayjor() {
    LogUtil::Log("[Channel]打开Tayjor积分墙");
}

void BaseChannel::clickSubscribeBtn(const std::string& skuId) {
    LogUtil::LogFormat("[Channel]点击订阅按钮 skuId:{0}", skuId);
}

void BaseChannel::queryPurchaseHistory() {
    LogUtil::Log("[Channel]查询订阅购买历史");
}

void BaseChannel::openAppInGooglePlayByPg(const std::string& pg) {
    // Logs only, unlike openAppInGooglePlay, which opens the test page. AndroidChannel relies on
    // that when it calls this method.
    LogUtil::LogFormat("[Channel]跳转Google Play商店 pg:{0}", pg);
}

void BaseChannel::openWebPage(const std::string& url) {
    LogUtil::LogFormat("[Channel]跳转网页 url:{0}", url);
}

bool BaseChannel::checkAppInstalled(const std::string& pg) {
    LogUtil::LogFormat(ChannelLog::kCheckAppInstalled, pg);
    return true;
}

void BaseChannel::openApp(const std::string& pg) {
    LogUtil::LogFormat("[Channel]打开应用 pg:{0}", pg);
}

void BaseChannel::onEvent(const std::string& key) {
    // This and the statistics methods below have to stay plain log lines, because AndroidChannel
    // calls each of them before it tells the host.
    LogUtil::LogFormat("[Channel]不带参数统计 key:{0}", key);
}

void BaseChannel::onEventParam(const std::string& key, const std::string& value) {
    LogUtil::LogFormat("[Channel]带参数统计 key:{0} value:{1}", key, value);
}

void BaseChannel::onEventValue(const std::string& key, int value) {
    LogUtil::LogFormat("[Channel]时长统计 key:{0} value:{1}", key, value);
}

void BaseChannel::onProfileSignIn(const std::string& id) {
    LogUtil::LogFormat("[Channel]统计玩家登录 id : {0}", id);
}

void BaseChannel::setPlayerLevel(int level) {
    LogUtil::LogFormat("[Channel]统计玩家等级 level : {0}", level);
}

void BaseChannel::startLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计开始关卡 level : {0}", level);
}

void BaseChannel::finishLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计关卡通关成功 level : {0}", level);
}

void BaseChannel::failLevel(const std::string& level) {
    LogUtil::LogFormat("[Channel]统计关卡通关失败 level : {0}", level);
}

}  // namespace ProjectApp
