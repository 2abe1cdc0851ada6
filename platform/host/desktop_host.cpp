/*
 * Answers the app's native calls from a table of named operations, which is filled once on
 * creation. `Call` strips the prefix, looks the operation up, checks the types of the arguments
 * against its signature and runs it. An operation returns its result directly, and whatever it has
 * to report later goes out through `SendCallback`. Toasts and ads are handed to the overlay, which
 * calls back when an ad ends, and that end is turned into callbacks for the app. A few members,
 * such as the sign-in state, the verified number and the loaded video, carry over from one call to
 * the next.
 */
#include "platform/host/desktop_host.h"

#include <stdexcept>

#include "platform/base/json.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"
#include "platform/host/host_overlay.h"

namespace platform {
namespace {

constexpr const char* kAdNetwork = "placeholder";
constexpr const char* kTestToken = "desktop-test-token";
constexpr const char* kTestMobile = "15555550100";
constexpr int kApiLevel = 28;

constexpr float kVideoSeconds = 5;
constexpr float kInterstitialSeconds = 3;
constexpr float kDrivenAdSeconds = 0.4f;

// Two texts give "ss", a text and an integer "si". Any other type gives '?', which no operation's
// signature contains, so such a call is refused.
std::string SignatureOf(const NativeArgs& args) {
    std::string signature;
    for (const NativeValue& arg : args) {
        signature += std::holds_alternative<std::string>(arg) ? 's'
                     : std::holds_alternative<int>(arg)       ? 'i'
                                                              : '?';
    }
    return signature;
}

/// Empty when the object has no such text.
std::string MemberOf(const std::string& json, std::string_view key) {
    const Json object = Json::Parse(json);
    return object[key].IsString() ? object[key].AsString() : "";
}

}  // namespace

DesktopHost::DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

void DesktopHost::OnCreated() {
    overlay_ = Make<HostOverlay>();
    DefineFacts();
    DefineAccount();
    DefineSystem();
    DefineAds();
}

// With the prefix "app", the method "app_toast" runs the operation "toast". A name without the
// prefix is treated like an unknown one, and both throw.
NativeValue DesktopHost::Call(const std::string& method, const NativeArgs& args) {
    const std::string prefix = settings_.methodPrefix + "_";
    const auto found =
        method.starts_with(prefix) ? operations_.find(method.substr(prefix.size())) : operations_.end();
    if (found == operations_.end()) throw std::invalid_argument("the host has no method " + method);
    const auto& [name, operation] = *found;
    if (SignatureOf(args) != operation.signature)
        throw std::invalid_argument("wrong arguments for the host's " + method);
    // Recorded after the checks and before the run, so refused calls leave no trace, and calls
    // stand in the order in which they were made.
    if (settings_.isDriven) calls_.push_back({name, args});
    return operation.run(args);
}

void DesktopHost::Simulate(const std::string& callback, const std::string& text) {
    if (!NativeBridge::SendNow(settings_.receiver, callback, text)) {
        throw std::invalid_argument("there is no callback " + callback);
    }
    // On a phone this callback reports a change that the device shows too.
    if (callback == "networkStatusChanged") {
        // Anything but "true", in any letter case and with blanks around it, counts as offline.
        // The facts change only once the app has taken the callback, so a refused one leaves them
        // as they were.
        const bool isOnline = EqualsIgnoringCase(Trim(text), "true");
        Device::Facts().reachability = isOnline ? Reachability::LocalArea : Reachability::NotReachable;
    }
}

void DesktopHost::SendCallback(const std::string& name, const std::string& text) {
    NativeBridge::Get().Send(settings_.receiver, name, text);
}

bool DesktopHost::IsShowingAd() const {
    return overlay_->IsShowingAd();
}

// Wraps `body` in two steps, both settled at compile time. `call` runs it without arguments if it
// can be run that way, and otherwise with the first argument as a text; `run` turns a body without
// a result into one that returns an empty value. A body that takes a text needs a signature that
// starts with 's', or `std::get` or `at` throws. A body without parameters may have any signature,
// and its arguments are then checked but ignored.
template <class Body>
void DesktopHost::Define(const char* name, const char* signature, Body body) {
    const auto call = [body]([[maybe_unused]] const NativeArgs& args) {
        if constexpr (std::is_invocable_v<Body>) {
            return body();
        } else {
            return body(std::get<std::string>(args.at(0)));
        }
    };
    const auto run = [call](const NativeArgs& args) -> NativeValue {
        if constexpr (std::is_void_v<decltype(call(args))>) {
            call(args);
            return {};
        } else {
            return call(args);
        }
    };
    // A second definition under the same name replaces the first.
    operations_[name] = {signature, {this, run}};
}

// The answer is copied when it is defined and stays the same from then on. A value that can change
// needs `Define` with a body that reads it at each call.
void DesktopHost::DefineAnswer(const char* name, const NativeValue& answer, const char* signature) {
    Define(name, signature, [answer] { return answer; });
}

void DesktopHost::DefineFacts() {
    DefineAnswer("lang", "en");
    DefineAnswer("dev_fac", "Desktop");
    DefineAnswer("sdk_int", kApiLevel);
    DefineAnswer("dev_model", Device::Facts().model);
    DefineAnswer("os_ver", Device::Facts().operatingSystem);
    for (const char* name : {"isRoot", "isProxy", "isVPN"}) DefineAnswer(name, false);
    for (const char* name : {"imsi", "hash"}) DefineAnswer(name, "");
    for (const char* name : {"aid", "umid"}) Define(name, "", [] { return Device::Identifier(); });
    DefineAnswer("pg", settings_.packageName);
    DefineAnswer("ver", settings_.version);
    DefineAnswer("ver_code", settings_.versionCode);
    DefineAnswer("channel", "desktop");
    DefineAnswer("debug", settings_.isDebug);
    // Read at each call, so after a simulated "networkStatusChanged" with "false" the answer is
    // "none".
    Define("network", "",
           [] { return Device::Facts().reachability == Reachability::NotReachable ? "none" : "wifi"; });
}

void DesktopHost::DefineAccount() {
    DefineAnswer("getFirebaseToken", kTestToken);
    Define("firebaseIsLogin", "", [this] { return isSignedIn_; });
    Define("firebaseSignOut", "", [this] { isSignedIn_ = false; });
    Define("facebookLogin", "", [this] { SignIn("facebook"); });
    Define("googleLogin", "", [this] { SignIn("google"); });
    Define("accountKitTokenCheck", "s", [this] {
        // Kept for later: a sign-in after this reports the number, one before it reports an empty
        // text.
        verifiedMobile_ = kTestMobile;
        SendCallback("onAccountKitMobile", verifiedMobile_);
    });
    Define("getAdWords", "", [this] { return installReferrer; });
    Define("clearAdWords", "", [this] { installReferrer.clear(); });

    // There is no analytics service to hand these to.
    for (const char* name :
         {"sendUID", "onProfileSignIn", "onEvent", "startLevel", "finishLevel", "failLevel"}) {
        DefineAnswer(name, {}, "s");
    }
    DefineAnswer("onEventParam", {}, "ss");
    DefineAnswer("onEventValue", {}, "si");
    DefineAnswer("setPlayerLevel", {}, "i");
}

void DesktopHost::DefineSystem() {
    Define("toast", "s", [this](const std::string& text) { Toast(text); });
    // `Define` passes on only the first argument. This operation needs two, so it goes into the
    // table directly, returns its empty value itself, and relies on the signature "ss" for both
    // texts to be there.
    const auto copy = [this](const NativeArgs& args) {
        Device::SetClipboard(std::get<std::string>(args.at(0)));
        Toast(std::get<std::string>(args.at(1)));
        return NativeValue();
    };
    operations_["copy"] = {"ss", {this, copy}};
    Define("share", "s", [this](const std::string& json) {
        Device::SetClipboard(MemberOf(json, "more"));
        Toast("The invitation is on your clipboard.");
        SendCallback("shareSuccess", "true");
    });
    Define("openWebPage", "s", [](const std::string& url) { Device::OpenUrl(url); });
    Define("updateApp", "s", [](const std::string& json) {
        // Without a "url" text in the JSON, nothing is opened.
        if (const std::string url = MemberOf(json, "url"); !url.empty()) Device::OpenUrl(url);
    });
    DefineAnswer("checkAppInstalled", false, "s");
    for (const char* name : {"directorInitSuccess", "hideSplashPage", "queryPurchaseHistory"})
        DefineAnswer(name, {});

    const auto phoneOnly = [this](const char* name, const char* signature, const std::string& what) {
        // `what` is captured by copy because the toast is put together only when the app makes the
        // call, long after this function has returned.
        Define(name, signature, [this, what] { Toast("On a phone, this opens " + what + "."); });
    };
    phoneOnly("feedback", "s", "a feedback mail");
    phoneOnly("openAppInGooglePlay", "", "the store page");
    phoneOnly("openAppInGooglePlayByPg", "s", "the store page");
    phoneOnly("openApp", "s", "another app");
    phoneOnly("clickSubscribeBtn", "s", "the subscription");
    for (const char* name : {"openFyber", "openIronsource", "openTayjor"})
        phoneOnly(name, "", "an offer wall");
}

void DesktopHost::DefineAds() {
    for (const char* name : {"setAdConfig", "setAdLimitConfig", "preLoadInterstitialAd"})
        DefineAnswer(name, {}, "s");
    for (const char* name : {"showBannerAdView", "hideBannerAdView"}) DefineAnswer(name, {});
    DefineAnswer("isPreLoadIntersititialAd", true, "s");
    Define("isPreLoadVideoAdSuccess", "s", [this] { return isVideoLoaded; });
    DefineAnswer("setIntstitlAdInterval", {}, "i");
    // Sets the flag before it reports, so an app that asks on hearing "onVideoAdLoaded" is told
    // that the video is ready.
    Define("preLoadVideoAd", "s", [this] {
        isVideoLoaded = true;
        SendCallback("onVideoAdLoadStart", kAdNetwork);
        SendCallback("onVideoAdLoaded", kAdNetwork);
    });
    Define("showVideoAd", "s", [this] { ShowVideo(); });
    Define("showInterstitialAd", "s", [this] { ShowInterstitial(); });
}

void DesktopHost::SignIn(const char* provider) {
    // Set before the callback goes out, so "firebaseIsLogin" already answers true when the app
    // handles it.
    isSignedIn_ = true;
    Json user;
    user.Set("isSuccess", true);
    user.Set("type", provider);
    user.Set("id", "desktop-test-user");
    user.Set("nick", "Drummet");
    user.Set("icon", "");
    user.Set("sex", "2");
    user.Set("mobile", verifiedMobile_);
    user.Set("email", "drummet@example.com");
    user.Set("firebase_token", kTestToken);
    SendCallback("onLoginBindToken", user.Dump());
}

void DesktopHost::ShowVideo() {
    // A failed video never reaches the overlay: the app gets this one callback and none for
    // opening or closing.
    if (adMode == AdMode::Failed) {
        SendCallback("onVideoAdFaiToLoaded", kAdNetwork);
        return;
    }
    // Keeps the mode from the start of the video, so changing `adMode` meanwhile affects only
    // later ones. The reward is sent before the closing, and not at all when the user closes
    // early.
    const auto end = [this, mode = adMode](bool isWatched) {
        if (isWatched && mode == AdMode::Rewarded) SendCallback("onVideoAdRewarded", kAdNetwork);
        SendCallback("onVideoAdClosed", kAdNetwork);
    };
    // This comes before "onVideoAdOpen" because it first ends an ad that is still on show, whose
    // closing is then sent ahead of the new opening.
    overlay_->ShowAd({"Watch to the end for your reward",
                      settings_.isDriven ? kDrivenAdSeconds : kVideoSeconds,
                      {this, end}});
    SendCallback("onVideoAdOpen", kAdNetwork);
}

void DesktopHost::ShowInterstitial() {
    // Sent alike whether the ad ran out or was closed early.
    const auto end = [this] { SendCallback("onInterstitialAdClose", kAdNetwork); };
    overlay_->ShowAd({"The game goes on in a moment",
                      settings_.isDriven ? kDrivenAdSeconds : kInterstitialSeconds,
                      {this, end}});
}

void DesktopHost::Toast(std::string text) {
    // An empty text shows nothing and leaves a toast that is already up in place.
    if (!text.empty()) overlay_->ShowToast(std::move(text));
}

}  // namespace platform
