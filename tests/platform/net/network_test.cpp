/*
 * A real socket on the loopback address plays the server, and the tests check what the WebSocket
 * and HTTP code sends to it and reports back. Callbacks are collected as texts or as one response,
 * and the checks compare the whole list, so an extra or missing report fails too. Timeouts are
 * counted in engine time, which Step moves on, so long waits need not take as long in reality.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "platform/base/process.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/net/http.h"
#include "platform/net/web_socket.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_peer.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class NetworkTest : public EngineTest {
protected:
    LoopbackPeer peer;
};

class WebSocketTest : public NetworkTest {
protected:
    // Fixes both timeouts at 5 seconds, so that the tests can step to just before and just after
    // the limit.
    WebSocketTest() { WebSocket::SetTimeouts(5, 5); }

    void Open(const std::string& url) {
        // The reports of an earlier socket must not mix with those of the new one, as some tests
        // open several.
        events.clear();
        socket = Make<WebSocket>(url);
        socket->onOpen.Add(ProcessOwner(), [this] { events.push_back("open"); });
        socket->onBinary.Add(ProcessOwner(), [this](const Bytes& bytes) { events.push_back(TextOf(bytes)); });
        socket->onError.Add(ProcessOwner(), [this] { events.push_back("error"); });
        // A failure thus leaves two entries, "error" and then its description.
        socket->onErrorDescription.Add(ProcessOwner(),
                                       [this](const std::string& text) { events.push_back(text); });
        socket->onClosed.Add(ProcessOwner(), [this](uint16_t code, const std::string& reason) {
            // The code and the reason are joined without a space, so a reason that starts with one
            // shows it.
            events.push_back("closed " + std::to_string(code) + reason);
        });
        socket->Open();
    }

    // Leaves an open connection and an empty event list. A failed assertion here ends only this
    // function, not the test that called it.
    void Connect() {
        Open(peer.Url("ws", "/crypts/"));
        ASSERT_THAT(peer.AcceptWebSocket(), StartsWith("GET /crypts/ HTTP/1.1"));
        ASSERT_THAT(std::exchange(events, {}), ElementsAre("open"));
    }

    Ref<WebSocket> socket;
    std::vector<std::string> events;
};

// A ping may arrive between the parts of a message. It is answered with the same payload and must
// not disturb the joining, while a text message brings no report at all.
TEST_F(WebSocketTest, JoinsFragmentsAnswersPingsAndIgnoresText) {
    Connect();
    peer.WriteFrame(LoopbackPeer::FirstBinaryPart, "frag");
    peer.WriteFrame(LoopbackPeer::Ping, "there?");
    peer.WriteFrame(LoopbackPeer::LastPart, "ment");
    peer.WriteFrame(LoopbackPeer::Text, "text");
    peer.WriteFrame(LoopbackPeer::Binary, "whole");

    EXPECT_EQ(peer.ReadFrame(), (LoopbackPeer::Message{LoopbackPeer::Pong, "there?"}));
    EXPECT_THAT(events, ElementsAre("fragment", "whole"));
}

TEST_F(WebSocketTest, GoesOnAfterAThrowingHandler) {
    Connect();
    // Added after the recording handler, so each message is recorded first and then causes an
    // exception. Two exceptions show that the second message still reached both handlers.
    socket->onBinary.Add([] { throw std::runtime_error("expected by the test"); });
    peer.WriteFrame(LoopbackPeer::Binary, "one");
    peer.WriteFrame(LoopbackPeer::Binary, "two");
    Step();
    EXPECT_THAT(events, ElementsAre("one", "two"));
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

TEST_F(WebSocketTest, SendsWhatIsQueuedThenClosesEvenWhenForgotten) {
    Connect();
    socket->Send(BytesOf("one"));
    socket->Send(BytesOf("two"));
    socket->Close();
    // Closing refuses new messages at once but keeps the two already queued.
    EXPECT_THROW(socket->Send(BytesOf("late")), std::runtime_error);
    // Drops the test's only reference. The connection has to keep itself alive until the closing
    // is done.
    socket = nullptr;

    EXPECT_EQ(peer.ReadFrame(), (LoopbackPeer::Message{LoopbackPeer::Binary, "one"}));
    EXPECT_EQ(peer.ReadFrame().payload, "two");
    const LoopbackPeer::Message close = peer.ReadFrame();
    ASSERT_EQ(close.kind, LoopbackPeer::Close);
    // The end is not reported when the close frame is sent, but only after the peer has answered
    // it.
    EXPECT_THAT(events, IsEmpty());

    peer.WriteFrame(LoopbackPeer::Close, close.payload);
    peer.HangUp();
    Step(10);
    EXPECT_THAT(events, ElementsAre("closed 1000"));
}

TEST_F(WebSocketTest, WhatIsQueuedAtQuitStillLeaves) {
    Connect();
    socket->Send(BytesOf("one"));
    socket->Send(BytesOf("two"));
    // The frames are read only after the restart, so their sending must not rely on further frames
    // of the engine that quit.
    Engine::Get().Quit();
    socket = nullptr;
    RestartEngine();

    EXPECT_EQ(peer.ReadFrame().payload, "one");
    EXPECT_EQ(peer.ReadFrame().payload, "two");
    EXPECT_EQ(peer.ReadFrame().kind, LoopbackPeer::Close);
}

TEST_F(WebSocketTest, ReportsHowThePeerEndedTheConnection) {
    Connect();
    // The first two bytes are the code, high byte first: 0x03E9 is 1001. The rest, with its
    // leading space, is the reason.
    peer.WriteFrame(LoopbackPeer::Close, "\x03\xE9 going away");
    peer.HangUp();
    Step();
    EXPECT_THAT(events, ElementsAre("closed 1001 going away"));

    Connect();
    // Without a close frame the end counts as an error. Calling Close afterwards adds no second
    // report.
    peer.HangUp();
    Step();
    socket->Close();
    EXPECT_THAT(events, ElementsAre("error", EndsWith("the connection broke")));
}

TEST_F(WebSocketTest, RefusesAnOversizedMessage) {
    Connect();
    EXPECT_THROW(socket->Send(Bytes(kMaxPayloadSize + 1)), std::length_error);
    // 0x82 is a complete binary message and 0x7F says that the length follows in eight bytes, here
    // 0x01000001. The count of 10 is needed because the text contains zero bytes. No payload
    // follows, so the refusal must come from the header alone.
    peer.Write(std::string("\x82\x7F\0\0\0\0\x01\0\0\x01", 10));  // announces 16 MiB and a byte
    EXPECT_EQ(peer.ReadFrame().kind, LoopbackPeer::Close);
    peer.HangUp();
    Step();
    EXPECT_THAT(events, ElementsAre("error", testing::_));
}

TEST_F(WebSocketTest, GivesUpOnASilentPeer) {
    Open(peer.Url("ws"));
    // The request is taken but never answered. After 4.5 seconds the limit of 5 still holds, after
    // 5.5 it has passed.
    peer.AcceptRequest();
    Step(4.5);
    EXPECT_THAT(events, IsEmpty());
    Step(1);
    EXPECT_THAT(events, ElementsAre("error", EndsWith("timed out")));

    Connect();
    socket->Send(BytesOf("anyone?"));
    // Six times the timeout, yet a silent peer is no fault once the connection is open.
    Step(30);
    EXPECT_THAT(events, IsEmpty()) << "an idle connection stays open";
    socket->Close();
    Step(3);
    // The peer never answers the close. The socket stops waiting within 3 seconds and reports
    // 1006, the code for an end without a close frame.
    EXPECT_THAT(events, ElementsAre("closed 1006"));
}

TEST_F(WebSocketTest, ClosingWhileOpeningReportsAtOnce) {
    Open(peer.Url("ws"));
    peer.AcceptRequest();
    socket->Close();
    // Reported inside the call to Close, as no Step lies between. The 10 seconds after it run past
    // the opening timeout, which must not add a report.
    EXPECT_THAT(events, ElementsAre("closed 1005"));
    Step(10);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(WebSocketTest, ReportsAFailedOpening) {
    Open(peer.Url("ws"));
    peer.Respond("404 Not Found", "");
    EXPECT_THAT(events,
                ElementsAre("error", EndsWith("the server refused the upgrade to / with HTTP status 404")));

    // With nobody listening the connection itself fails, a different description from a refused
    // upgrade.
    peer.StopListening();
    Open(peer.Url("ws"));
    Step(0.1);
    EXPECT_THAT(events, ElementsAre("error", EndsWith("connecting failed")));

    // The constructor already refuses these: no address, another scheme, no host twice, a port
    // above 65535, an empty port and a line break that would end up in the request.
    for (const char* url :
         {"", "http://host/", "ws://", "ws://:80/", "ws://host:99999/", "ws://host:/", "ws://h/\r\n"})
        EXPECT_THROW(Make<WebSocket>(url), std::invalid_argument) << url;
}

TEST_F(WebSocketTest, AnAnswerBetweenFramesIsReadThenAndEndsTheRest) {
    using Clock = std::chrono::steady_clock;
    Connect();
    EXPECT_FALSE(Engine::Get().Rest(Clock::now() + std::chrono::milliseconds(20))) << "nothing is due";

    socket->Send(BytesOf("question"));
    EXPECT_EQ(peer.ReadFrame().payload, "question");
    peer.WriteFrame(LoopbackPeer::Binary, "answer");
    const std::int64_t frames = Time::FrameCount();
    // Returns true long before its 10 seconds are over, because the answer ends the wait. The
    // handler has run by then although no frame was counted.
    EXPECT_TRUE(Engine::Get().Rest(Clock::now() + std::chrono::seconds(10)));
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_THAT(events, ElementsAre("answer"));
}

TEST_F(WebSocketTest, PacingLetsANameLookUpFinishUnderAFastClock) {
    SetNetworkPacing(true);
    std::string url = peer.Url("ws");
    Open(url.replace(url.find("127.0.0.1"), 9, "localhost"));

    const auto start = std::chrono::steady_clock::now();
    Step(0.3);
    // With pacing, 0.3 seconds of frames take about as long in reality. The bound is a little
    // lower to leave room for rounding.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    peer.AcceptWebSocket();
    EXPECT_THAT(events, ElementsAre("open"));
}

class HttpTest : public NetworkTest {
protected:
    void Send(HttpRequest request) {
        // Cleared first, so that a filled response can only come from this request.
        response.reset();
        SendHttpRequest(std::move(request),
                        {ProcessOwner(), [this](const HttpResponse& done) { response = done; }});
    }

    std::optional<HttpResponse> response;
};

TEST_F(HttpTest, FollowsARedirectToTheBody) {
    // The request waits for the library, which may still be loading.
    LoadHttpAside();
    Send({.url = peer.Url("http", "/old")});
    // The status text carries a header line as well, which is how the peer is made to redirect.
    peer.Respond("302 Found\r\nLocation: /new", "");
    const std::string body(300'000, 'x');
    EXPECT_THAT(peer.Respond("200 OK", body), StartsWith("GET /new "));
    Step(0.1);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(response->status, 200);
    // Compared outside the macro, so that a failure does not print 300,000 characters.
    EXPECT_TRUE(response->Text() == body);
}

TEST_F(HttpTest, ReportsFailures) {
    // An error status, a redirect to a scheme that is not the web's, a body of 9 bytes where 100
    // were announced, and one byte more than the largest payload allowed.
    const std::pair<std::string, std::string> answers[] = {
        {"500 Internal Server Error", "sorry"},
        {"302 Found\r\nLocation: file:///etc/passwd", ""},
        {"200 OK\r\nContent-Length: 100", "cut short"},
        {"200 OK", std::string(kMaxPayloadSize + 1, 'x')},
    };
    for (const auto& [status, body] : answers) {
        Send({.url = peer.Url("http")});
        peer.Respond(status, body);
        Step(1);
        ASSERT_TRUE(response) << status;
        EXPECT_NE(response->error, "") << status;
    }

    Send({.url = "file:///etc/passwd"});
    EXPECT_FALSE(response) << "never inside the call";
    // Even a request refused outright is answered in a later frame, so a caller can finish its own
    // work before the callback runs.
    Step();
    ASSERT_TRUE(response);
    EXPECT_NE(response->error, "");
    EXPECT_THAT(response->data, IsEmpty());
}

TEST_F(HttpTest, TimesOutInFrameTime) {
    Send({.url = peer.Url("http"), .timeout = 5});
    // The peer never responds. At 4.9 seconds the request is still open, and at 5.1 it has failed.
    Step(4.9);
    EXPECT_FALSE(response);
    Step(0.2);
    ASSERT_TRUE(response);
    EXPECT_THAT(response->error, HasSubstr("Timeout"));
}

}  // namespace
}  // namespace platform
