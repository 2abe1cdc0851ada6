#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/engine/native_bridge.h"

namespace platform {

class HostOverlay;

/// How the host ends a rewarded video.
enum class AdMode { Rewarded, Closed, Failed };

struct HostSettings {
    /// Every method's name is this, an underscore and the operation.
    std::string methodPrefix;
    /// The scene object that gets the callbacks.
    std::string receiver;
    std::string packageName;
    std::string version = "1.0.0";
    int versionCode = 1;
    bool isDebug = false;
    /// For scripts and tests: ads are brief, and calls are recorded.
    bool isDriven = false;
};

struct HostCall {
    /// Without the prefix.
    std::string operation;
    NativeArgs args;

    bool operator==(const HostCall&) const = default;
};

/// Stands in for the phone's activity behind the native bridge. It answers with test values, draws toasts and
/// a placeholder for ads, and contacts nobody.
class DesktopHost : public NativeHost {
public:
    explicit DesktopHost(HostSettings settings);

    NativeValue Call(const std::string& method, const NativeArgs& args) override;

    /// Makes any callback, at once. Throws when the app does not know it or refuses its text.
    void Simulate(const std::string& callback, const std::string& text = "");
    /// The calls since this was last asked; always empty unless driven.
    std::vector<HostCall> TakeCalls() { return std::exchange(calls_, {}); }
    bool IsShowingAd() const;

    /// Holds for the videos that start from now on. The user can still close one early.
    AdMode adMode = AdMode::Rewarded;
    /// Switched off, it stays so until the app asks for a preload.
    bool isVideoLoaded = true;
    /// The install referrer, until the app clears it.
    std::string installReferrer;

private:
    struct Operation {
        /// One letter an argument: 's' a text, 'i' an integer.
        std::string signature;
        Delegate<NativeValue(const NativeArgs&)> run;
    };

    void OnCreated() override;
    /// `body` takes the first argument as a text, or nothing, and returns a result, or nothing.
    template <class Body>
    void Define(const char* name, const char* signature, Body body);
    void DefineAnswer(const char* name, const NativeValue& answer, const char* signature = "");
    void DefineFacts();
    void DefineAccount();
    void DefineSystem();
    void DefineAds();

    /// The app gets it on the next frame.
    void SendCallback(const std::string& name, const std::string& text);
    void SignIn(const char* provider);
    void ShowVideo();
    void ShowInterstitial();
    void Toast(std::string text);

    HostSettings settings_;
    std::map<std::string, Operation> operations_;
    std::vector<HostCall> calls_;
    Ref<HostOverlay> overlay_;
    bool isSignedIn_ = false;
    std::string verifiedMobile_;
};

}  // namespace platform
