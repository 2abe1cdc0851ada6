/*
 * The tests call the host by method name, as a game would, and check which callbacks reach a scene
 * object called "inbox", in which order. Ads run on engine time, so Step plays them, and pointer
 * presses go through the engine's input. The last two tests cover which web addresses are opened
 * and how they are handed to another program.
 */
#include "platform/host/desktop_host.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/base/files.h"
#include "platform/engine/device.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

// Keeps the names of the callbacks in order of arrival and drops their arguments.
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
        // Empties the list as it returns it, so a later call reports only what came since,
        // including callbacks made before its own Step.
        return std::exchange(receiver_->methods, {});
    }

    Ref<Receiver> receiver_ = SceneObject::Create("inbox")->AddComponent<Receiver>();
    // The receiver's name must match the object created above, and the prefix is what each method
    // name has to start with.
    Ref<DesktopHost> host_ = Make<DesktopHost>(HostSettings{.methodPrefix = "App", .receiver = "inbox"});
};

TEST_F(DesktopHostTest, AVideoRewardsOnlyWhenWatchedToItsEnd) {
    host_->Call("App_showVideoAd", {"placement"});
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed"));

    host_->Call("App_showVideoAd", {"placement"});
    // A press in the middle of the ad neither closes it nor reaches the game.
    PointerDown({360, 640});
    EXPECT_FALSE(Input::Get().IsPointerHeld()) << "the game under the ad must not be touched";
    PointerUp();
    EXPECT_TRUE(host_->IsShowingAd());
    // This spot closes the ad. The 6 seconds that follow were enough for a reward above, so its
    // absence shows that the ad ended early.
    PointerDown({642, 306});
    PointerUp();
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onVideoAdOpen", "onVideoAdClosed"));
}

TEST_F(DesktopHostTest, EveryAdIsAnsweredEvenWhenAnotherReplacesIt) {
    host_->Call("App_showInterstitialAd", {"placement"});
    host_->adMode = AdMode::Closed;
    host_->Call("App_showVideoAd", {"placement"});
    // The replaced ad is closed before the new one opens, so a game waiting for its answer is not
    // left hanging. The mode was changed before the second call, which is why the video brings no
    // reward.
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onInterstitialAdClose", "onVideoAdOpen", "onVideoAdClosed"));

    host_->adMode = AdMode::Failed;
    host_->Call("App_showVideoAd", {"placement"});
    EXPECT_THAT(CallbacksWithin(6), ElementsAre("onVideoAdFaiToLoaded"));
}

TEST_F(DesktopHostTest, RefusesUnknownMethodsWrongArgumentsAndOtherAddressesThanTheWebs) {
    EXPECT_THROW(host_->Call("Other_toast", {"text"}), std::invalid_argument);
    // The method exists, but a number is not accepted where it takes a text.
    EXPECT_THROW(host_->Call("App_toast", {7}), std::invalid_argument);
    // Only the loopback address, should a window ever open it.
    EXPECT_TRUE(Device::OpenUrl("HTTPS://127.0.0.1:9/page"));
    // Another scheme, something a command would read as an option, a leading space, a line break
    // and an empty text.
    for (const char* url : {"file:///etc/passwd", "--help", " http://127.0.0.1:9", "http://a\nb", ""}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

TEST_F(DesktopHostTest, AnAddressGoesToTheDesktopsOpenerAsOneArgumentOrIntoTheLog) {
    const std::string opener = TempFolder() + "/opener";
    const std::string heard = TempFolder() + "/heard";
    // The script writes the number of its arguments and the first one. It writes under another
    // name and then renames, so the file that is waited for is complete as soon as it exists.
    WriteFileAtomically(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " + heard + ".part && mv " +
                                    heard + ".part " + heard + "\n");
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);
    // Full of characters that a shell would act on. The address arrives unchanged, as one
    // argument, only if no shell reads it on the way.
    const std::string address = "https://127.0.0.1:9/privacy?a=1;b='2'&c=$(id)";
    Device::SetUrlOpener(opener);
    EXPECT_TRUE(Device::OpenUrl(address));
    // The opener is a process of its own, which a busy machine starts in its own time, not the game's.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!FileExists(heard) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(FileExists(heard));
    EXPECT_EQ(ReadFile(heard).value_or(""), "1|" + address);

    // A desktop without an opener: the player finds the address in the log.
    Device::SetUrlOpener(TempFolder() + "/nothing");
    EXPECT_FALSE(Device::OpenUrl("https://127.0.0.1:9/terms"));
    EXPECT_TRUE(Logged("https://127.0.0.1:9/terms"));
}

}  // namespace
