#include "platform/host/desktop_host.h"

#include <gmock/gmock.h>

#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

struct Receiver : Component {
    bool OnHostMessage(std::string_view method, const std::string&) override {
        methods.emplace_back(method);
        return true;
    }

    std::vector<std::string> methods;
};

class DesktopHostTest : public EngineTest {
protected:
    std::vector<std::string> CallbacksWithin(double seconds) {
        Step(seconds);
        return std::exchange(receiver_->methods, {});
    }

    Ref<Receiver> receiver_ = SceneObject::Create("inbox")->AddComponent<Receiver>();
    Ref<DesktopHost> host_ = Make<DesktopHost>(HostSettings{.methodPrefix = "App", .receiver = "inbox"});
};

TEST_F(DesktopHostTest, AVideoRewardsOnlyWhenWatchedToItsEnd) {
    host_->Call("App_showVideoAd", {"placement"});
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed"));

    host_->Call("App_showVideoAd", {"placement"});
    PointerDown({360, 640});
    EXPECT_FALSE(Input::Get().IsPointerHeld()) << "the game under the ad must not be touched";
    PointerUp();
    EXPECT_TRUE(host_->IsShowingAd());
    PointerDown({642, 306});
    PointerUp();
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onVideoAdOpen", "onVideoAdClosed"));
}

TEST_F(DesktopHostTest, EveryAdIsAnsweredEvenWhenAnotherReplacesIt) {
    host_->Call("App_showInterstitialAd", {"placement"});
    host_->adMode = AdMode::Closed;
    host_->Call("App_showVideoAd", {"placement"});
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onInterstitialAdClose", "onVideoAdOpen", "onVideoAdClosed"));

    host_->adMode = AdMode::Failed;
    host_->Call("App_showVideoAd", {"placement"});
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onVideoAdFaiToLoaded"));
}

TEST_F(DesktopHostTest, RefusesUnknownMethodsWrongArgumentsAndOtherAddressesThanTheWebs) {
    EXPECT_THROW(host_->Call("Other_toast", {"text"}), std::invalid_argument);
    EXPECT_THROW(host_->Call("App_toast", {7}), std::invalid_argument);
    // Only the loopback address, should a window ever open it.
    EXPECT_TRUE(Device::OpenUrl("HTTPS://127.0.0.1:9/page"));
    for (const char* url : {"file:///etc/passwd", "--help", " http://127.0.0.1:9", "http://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

}  // namespace
