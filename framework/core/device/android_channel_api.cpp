/*
 * Connects host callbacks, which arrive as a name and a text, to messages on ChannelDispatcher,
 * and sends calls the other way through a prefixed method name. OnHostMessage finds the member for
 * a name, and that member logs the event and, in most cases, raises a message with the text or a
 * parsed boolean. Outgoing calls use the host reference taken in OnAttached, so they belong after
 * the component is attached.
 */
#include "framework/core/device/android_channel_api.h"

#include <stdexcept>

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/log/secret_mask.h"
#include "framework/net/net_const.h"
#include "platform/base/text.h"

namespace Astrolith {
namespace {

using Api = AndroidChannelApi;

struct HostCallback {
    std::string_view name;
    void (Api::*method)(const std::string&);
};

// The names are matched exactly, including case, and a callback that is missing here is reported
// as unhandled. sendAdwords takes no text, so it does not fit the method type and is handled in
// OnHostMessage.
constexpr HostCallback TextCallbacks[] = {
    {"onAccountKitMobile", &Api::onAccountKitMobile},
    {"onLoginBindToken", &Api::onLoginBindToken},
    {"onAndroidLifecycleListener", &Api::onAndroidLifecycleListener},
    {"shareSuccess", &Api::shareSuccess},
    {"networkStatusChanged", &Api::networkStatusChanged},
    {"onFirebaseToken", &Api::onFirebaseToken},
    {"updatePersonInfo", &Api::updatePersonInfo},
    {"updateAppLists", &Api::updateAppLists},
    {"onInterstitialAdClose", &Api::onInterstitialAdClose},
    {"onVideoAdLoadStart", &Api::onVideoAdLoadStart},
    {"onVideoAdLoaded", &Api::onVideoAdLoaded},
    {"onVideoAdFaiToLoaded", &Api::onVideoAdFaiToLoaded},
    {"onVideoAdOpen", &Api::onVideoAdOpen},
    {"onVideoAdClick", &Api::onVideoAdClick},
    {"onVideoAdRewarded", &Api::onVideoAdRewarded},
    {"onVideoAdClosed", &Api::onVideoAdClosed},
    {"onAdEvent", &Api::onAdEvent},
    {"onHandlePurchase", &Api::onHandlePurchase},
};

// Ignores case and surrounding space: " True " gives true, while "1" or an empty text throws.
bool ParseBool(const std::string& text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false")
        throw std::invalid_argument(Format("\"{0}\" is not a boolean", text));
    return word == "true";
}

// Only the text is masked, not the line, so whatever the host sent must be passed as the text.
void LogCallback(std::string_view line, std::string_view text) {
    LogUtil::LogFormat("{0}{1}", line, MaskSecrets(text));
}

void Raise(std::uint32_t msgId, const Arg& argument = {}) {
    // Without a dispatcher the message is dropped; callers are not told.
    if (const Ref<ChannelDispatcher> dispatcher = ChannelDispatcher::Instance())
        dispatcher->Dispatch(msgId, argument);
}

// The log gets the masked text, the listeners the full one.
void LogAndRaise(std::string_view line, std::uint32_t msgId, const std::string& text) {
    LogCallback(line, text);
    Raise(msgId, text);
}

}  // namespace

// Copied when the statics are built, so a later change to the project's setting does not reach it.
AndroidChannelApi::Statics::Statics() : ApiPrefix(AppProjectInfo::Get().SDKApiPrefix) {}

AndroidChannelApi::Statics& AndroidChannelApi::Get() {
    return ProcessState<Statics>();
}

void AndroidChannelApi::OnAttached() {
    androidObject = NativeBridge::Get().host;
}

NativeValue AndroidChannelApi::Call(std::string_view apiFunc, const NativeArgs& args) const {
    // The prefix is read on each call, so a new ApiPrefix applies from the next one. With the
    // prefix "sdk", the function "login" becomes "sdk_login".
    return androidObject->Call(Format("{0}_{1}", Get().ApiPrefix, apiFunc), args);
}

// Returns false for an unknown name. An exception from a callback passes through to the caller.
bool AndroidChannelApi::OnHostMessage(std::string_view method, const std::string& text) {
    if (method == "sendAdwords") {
        sendAdwords();
        return true;
    }
    for (const HostCallback& callback : TextCallbacks) {
        if (callback.name != method) continue;
        (this->*callback.method)(text);
        return true;
    }
    return false;
}

void AndroidChannelApi::onAccountKitMobile(const std::string& mobile) {
    // Logs a placeholder for a number and nothing for an empty one, which shows whether one
    // arrived without revealing it. Listeners still get the number itself.
    LogCallback("[Channel]响应验证手机号 mobile:", mobile.empty() ? "" : MaskedValue);
    Raise(ChannelRawMsg::OnAccountKitMobile, mobile);
}

void AndroidChannelApi::onLoginBindToken(const std::string& info) {
    LogAndRaise("[Channel]响应登入后绑定Token info:", ChannelRawMsg::OnLoginBindToken, info);
}

void AndroidChannelApi::shareSuccess(const std::string& s) {
    // Parsed first, so a bad text throws before anything is logged or raised. Listeners receive a
    // boolean, not the text.
    const bool isSuccess = ParseBool(s);
    LogCallback("[Channel]响应是否分享成功 isSuccess:", ToText(isSuccess));
    Raise(ChannelRawMsg::ShareSuccess, isSuccess);
}

void AndroidChannelApi::networkStatusChanged(const std::string& param) {
    const bool isConnected = ParseBool(param);
    LogCallback("[Channel]响应网络连接状态变化:", isConnected ? "已连接" : "已断开");
    // Updated before the message goes out, so listeners that check the flag find the new state.
    // For "FALSE" the flag becomes false and NetworkStatusChanged_False carries false.
    NetConst::Get().IsNetAvailable = isConnected;
    Raise(isConnected ? ChannelRawMsg::NetworkStatusChanged_True : ChannelRawMsg::NetworkStatusChanged_False,
          isConnected);
}

// The token is neither logged nor passed on; only its arrival is recorded.
void AndroidChannelApi::onFirebaseToken(const std::string& /*s*/) {
    LogCallback("[Channel]响应FirebaseToken s:", MaskedValue);
}

// Like updateAppLists, this ends at the log: no message is raised, so no listener hears of it.
void AndroidChannelApi::updatePersonInfo(const std::string& s) {
    LogCallback("[Channel]响应更新用户信息 s:", s);
}

void AndroidChannelApi::updateAppLists(const std::string& s) {
    LogCallback("[Channel]响应更新应用列表 s:", s);
}

void AndroidChannelApi::sendAdwords() {
    LogUtil::Log("[Channel]响应发送Adwords");
    // Carries the default, empty argument.
    Raise(ChannelRawMsg::SendAdwords);
}

// This and the video ad callbacks differ only in log line and message id; the network's name
// travels unchanged as the argument.
void AndroidChannelApi::onInterstitialAdClose(const std::string& sdk) {
    LogAndRaise("[Channel]响应插屏广告结束得到奖励 sdk:", ChannelRawMsg::OnInterstitialAdClose, sdk);
}

void AndroidChannelApi::onVideoAdLoadStart(const std::string& sdk) {
    LogAndRaise("[Channel]响应视频广告开始加载 sdk:", ChannelRawMsg::OnVideoAdLoadStart, sdk);
}

void AndroidChannelApi::onVideoAdLoaded(const std::string& sdk) {
    LogAndRaise("[Channel]响应视频广告加载成功 sdk:", ChannelRawMsg::OnVideoAdLoaded, sdk);
}

// The same spelling stands in TextCallbacks as the name the host must send, so changing that
// string alone cuts this callback off.
void AndroidChannelApi::onVideoAdFaiToLoaded(const std::string& sdk) {
    LogAndRaise("[Channel]响应视频广告加载失败 sdk:", ChannelRawMsg::OnVideoAdFaiToLoaded, sdk);
}

void AndroidChannelApi::onVideoAdOpen(const std::string& sdk) {
    LogAndRaise("[Channel]响应开始播放视频广告 sdk:", ChannelRawMsg::OnVideoAdOpen, sdk);
}

void AndroidChannelApi::onVideoAdClick(const std::string& sdk) {
    LogAndRaise("[Channel]响应点击了视频广告 sdk:", ChannelRawMsg::OnVideoAdClick, sdk);
}

void AndroidChannelApi::onVideoAdRewarded(const std::string& sdk) {
    LogAndRaise("[Channel]响应视频广告看完得到奖励 sdk:", ChannelRawMsg::OnVideoAdRewarded, sdk);
}

void AndroidChannelApi::onVideoAdClosed(const std::string& sdk) {
    LogAndRaise("[Channel]响应视频广告关闭 sdk:", ChannelRawMsg::OnVideoAdClosed, sdk);
}

void AndroidChannelApi::onAdEvent(const std::string& s) {
    LogAndRaise("[Channel]响应广告统计事件 s:", ChannelRawMsg::OnAdEvent, s);
}

// The JSON is forwarded unparsed, so reading it and coping with malformed content is up to the
// listeners.
void AndroidChannelApi::onHandlePurchase(const std::string& originalJson) {
    LogAndRaise("[Channel]订阅回调 originalJson:", ChannelRawMsg::OnHandlePurchase, originalJson);
}

}  // namespace Astrolith
