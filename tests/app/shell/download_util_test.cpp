#include "app/shell/download_util.h"

#include <gmock/gmock.h>

#include "platform/engine/texture.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_peer.h"

namespace ProjectApp {
namespace {

using DownloadUtilTest = EngineTest;

TEST_F(DownloadUtilTest, SharesOneDownloadCachesItAndForgetsAFailure) {
    LoopbackPeer peer;
    std::vector<std::string> served;
    const auto ask = [&](const std::string& caller) {
        const auto onSprite = [&served, caller](const Ref<Sprite>& sprite) {
            served.push_back(caller + ToText(sprite->texture->Width()));
        };
        DownloadUtil::Instance()->DownloadImage(peer.Url("http", "/head.png"), {ProcessOwner(), onSprite});
    };

    for (const char* status : {"404 Not Found", "200 OK"}) {
        ask("unlucky");
        EXPECT_NE(peer.Respond(status, "no picture"), "");
    }
    ask("a");
    ask("b");
    peer.Respond("200 OK", TextOf(Texture::Create(3, 2)->EncodePng()));
    ask("c");

    EXPECT_THAT(served, testing::ElementsAre("a3", "b3", "c3"));
    EXPECT_EQ(peer.AcceptRequest(), "");
}

}  // namespace
}  // namespace ProjectApp
