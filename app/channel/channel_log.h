/*
 * Keeps the log texts that BaseChannel and AndroidChannel share, so that an operation is logged in
 * the same words whichever class runs it. Texts with {0} or {1} go to LogFormat, which fills them
 * by position; the others go to Log.
 */
#pragma once

/// The log lines of the operations in which the stand-in does more than log, so that the real channel cannot
/// call it.
namespace ProjectApp::ChannelLog {

inline constexpr const char* kGetFirebaseToken = "[Channel]获取FirebaseToken";
inline constexpr const char* kFirebaseIsLogin = "[Channel]验证是否登入firebase";
inline constexpr const char* kGetAdWords = "[Channel]获取AdWords (安装来源)";
inline constexpr const char* kAccountKitTokenCheck = "[Channel]验证手机号";
inline constexpr const char* kFacebookLogin = "[Channel]登入facebook";
inline constexpr const char* kGoogleLogin = "[Channel]登入google";
// {0} is the copied text and {1} the hint, so both callers must pass them in that order.
inline constexpr const char* kCopy = "[Channel]拷贝到剪切板 copy:{0} hint：{1}";
inline constexpr const char* kShare = "[Channel]分享 jsonShareContent:{0}";
inline constexpr const char* kOpenAppInGooglePlay = "[Channel]跳转商店App界面";
inline constexpr const char* kUpdateApp = "[Channel]跳转到GooglePlay更新App json:{0}";
// {1} is the answer itself, so a caller has to have it before it can log.
inline constexpr const char* kIsPreLoadIntersititialAd =
    "[Channel]是否缓存插屏广告完成 placementKey:{0} isPreLoad:{1}";
inline constexpr const char* kShowInterstitialAd = "[Channel]显示插屏广告 placementKey:{0}";
inline constexpr const char* kIsPreLoadVideoAdSuccess = "[Channel]视频广告是否缓存成功 placementKey:{0}";
inline constexpr const char* kShowVideoAd = "[Channel]展示视频广告 placementKey:{0}";
inline constexpr const char* kCheckAppInstalled = "[Channel]检查pg是否已经安装 pg:{0}";

}  // namespace ProjectApp::ChannelLog
