/*
 * Tests the shared image download against a local peer that answers by hand. Callers asking for
 * the same address before the answer share one request, a finished picture is served from the
 * cache, and a failed or overdue download can be asked for again.
 */
#include "app/shell/download_util.h"

#include <gmock/gmock.h>

#include "framework/net/http_mgr.h"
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
        // The caller's name is captured by value because the callback runs after ask has returned.
        const auto onSprite = [&served, caller](const Ref<Sprite>& sprite) {
            served.push_back(caller + ToText(sprite->texture->Width()));
        };
        DownloadUtil::Instance()->DownloadImage(peer.Url("http", "/head.png"), {ProcessOwner(), onSprite});
    };

    // Both an error status and a body that is no picture count as failures. The second request
    // reaching the peer shows that the first failure was not kept.
    for (const char* status : {"404 Not Found", "200 OK"}) {
        ask("unlucky");
        EXPECT_NE(peer.Respond(status, "no picture"), "");
    }
    ask("a");
    ask("b");
    peer.Respond("200 OK", TextOf(Texture::Create(3, 2)->EncodePng()));
    ask("c");

    // The digit is the picture's width. "unlucky" is missing, so failures call nobody back.
    EXPECT_THAT(served, testing::ElementsAre("a3", "b3", "c3"));
    EXPECT_EQ(peer.AcceptRequest(), "");
}

// A head's address comes from another player, so its peer may take the request and never answer.
TEST_F(DownloadUtilTest, GivesUpOnAPeerThatNeverAnswers) {
    LoopbackPeer peer;
    int served = 0;
    const auto ask = [&] {
        DownloadUtil::Instance()->DownloadImage(peer.Url("http", "/head.png"),
                                                {ProcessOwner(), [&](const Ref<Sprite>&) { ++served; }});
    };
    ask();
    EXPECT_NE(peer.AcceptRequest(), "");
    // One second past the limit, so the request has certainly been given up.
    Step(HttpMgr::DefaultTimeout + 1);
    EXPECT_TRUE(Logged("/head.png"));

    ask();
    EXPECT_NE(peer.Respond("200 OK", TextOf(Texture::Create(3, 2)->EncodePng())), "");
    Step();
    EXPECT_EQ(served, 1);
}

}  // namespace
}  // namespace ProjectApp
