#pragma once

#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/engine/native_bridge.h"
#include "platform/engine/scene_object.h"

namespace Astrolith {

/// The low level of the native bridge, on "[Channel]": calls into the host by name, and the host's callbacks,
/// which it logs and queues on ChannelDispatcher.
class AndroidChannelApi : public Component {
public:
    struct Statics;
    /// `AndroidChannelApi::Get().ApiPrefix`
    static Statics& Get();

    /// Calls the host's "<prefix>_<apiFunc>". What the host throws reaches the caller.
    void CallVoidApi(std::string_view apiFunc, const NativeArgs& args = {}) const { Call(apiFunc, args); }

    /// T is bool, int or std::string. A result of another type throws; no result gives T's default.
    template <class T>
    T CallReturnApi(std::string_view apiFunc, const NativeArgs& args = {}) const {
        const NativeValue result = Call(apiFunc, args);
        return std::holds_alternative<std::monostate>(result) ? T() : std::get<T>(result);
    }

    bool OnHostMessage(std::string_view method, const std::string& text) override;

    void onAccountKitMobile(const std::string& mobile);
    void onLoginBindToken(const std::string& info);
    void onAndroidLifecycleListener(const std::string& /*name*/) {}
    /// These two take "true" or "false" in any letter case and throw for anything else.
    void shareSuccess(const std::string& s);
    void networkStatusChanged(const std::string& param);
    void onFirebaseToken(const std::string& s);
    void updatePersonInfo(const std::string& s);
    void updateAppLists(const std::string& s);
    void sendAdwords();
    /// `sdk` is the name of the ad network.
    void onInterstitialAdClose(const std::string& sdk);
    void onVideoAdLoadStart(const std::string& sdk);
    void onVideoAdLoaded(const std::string& sdk);
    void onVideoAdFaiToLoaded(const std::string& sdk);
    void onVideoAdOpen(const std::string& sdk);
    void onVideoAdClick(const std::string& sdk);
    void onVideoAdRewarded(const std::string& sdk);
    void onVideoAdClosed(const std::string& sdk);
    void onAdEvent(const std::string& s);
    void onHandlePurchase(const std::string& originalJson);

protected:
    void OnAttached() override;

private:
    NativeValue Call(std::string_view apiFunc, const NativeArgs& args) const;

    /// The host's activity, taken when the component is attached.
    Ref<NativeHost> androidObject;
};

struct AndroidChannelApi::Statics {
    Statics();

    /// Starts as the project's SDKApiPrefix.
    std::string ApiPrefix;
};

}  // namespace Astrolith
