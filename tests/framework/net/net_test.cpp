/*
 * Tests the encrypted frames, Base64, the stored preferences, the WebSocket connection and HTTP
 * requests against a peer on the loopback interface. A request is turned into JSON, encrypted into
 * a frame and read by the peer; a reply goes the other way and reaches its listener when Step runs
 * the engine. ConnectionTest records the connection messages in `events` and the replies in
 * `heard`, and much of what the client reports is checked through the log. Tests that depend on
 * timers initialise TimerMgr themselves.
 */
#include <gmock/gmock.h>

#include "framework/core/app/app_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/timer_mgr.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/awaited_replies.h"
#include "framework/net/base64_encode_util.h"
#include "framework/net/http_mgr.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/net_const.h"
#include "framework/net/prefs_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/base/text.h"
#include "platform/engine/preferences.h"
#include "platform/engine/texture.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_peer.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::MatchesRegex;

struct Echo {
    std::string text;
    // Sent and stored in full, but its value must not appear in the log.
    NullableString firebase_token;

    RECORD_FIELDS(Echo, text, firebase_token)
};
struct C2S_echo : C2SJsonProto<Echo, "C2S_echo"> {};
struct S2C_echo : S2CJsonProto<Echo, "S2C_echo"> {};
// Not registered by the fixture, so that a test can send an unknown type.
struct C2S_heartbeat : C2SJsonProto<Json, "C2S_heartbeat"> {};

class NetTest : public EngineTest {
protected:
    // Keys and vector are fixed because the frames below are compared with cipher texts made
    // outside the program. The function given to EnableLog is what turns logged JSON into text.
    NetTest() {
        AppProjectInfo::Get().PackageName = "example.pelmora.tests";
        AppProjectInfo::Get().AESKey = "0123456789abcdef";
        AppProjectInfo::Get().AESIVector = "fedcba9876543210";
        LogUtil::EnableLog(true, [](const Json& json) { return json.Dump(); });
    }
};

// The two cipher texts come from `openssl enc -aes-128-cbc -nopad` over the zero-padded JSON.
TEST_F(NetTest, FramesMatchAnIndependentCipherInBothDirections) {
    const Bytes frame = JsonEncryptUtil::EncryptJsonProto(C2S_heartbeat());
    // One length byte, 34 filler characters and 48 bytes of cipher text. The filler may differ
    // from run to run, so it is matched by pattern alone.
    ASSERT_EQ(frame.size(), 83u);
    EXPECT_EQ(frame[0], 34);
    EXPECT_THAT(TextOf(ByteView(frame).subspan(1, 34)), MatchesRegex("[0-9a-z]{34}"));
    EXPECT_EQ(EncodeBase64(ByteView(frame).subspan(35)),
              "VJB+Fz2KbtGSr3MkOY8+dwvTXkU2qzEW9EIMOEsrtwRTfaNnRuaX0k1oxVUfElyW");

    Bytes reply = DecodeBase64("A6gV9JGrzhX/S9KJYA+4RGcKf4lbeP8iZtc2TEp42nM2F6xG0I+sG3LfhEsFv1Ya");
    // A length byte of 0 means no filler: the cipher text follows at once.
    reply.insert(reply.begin(), 0);
    EXPECT_EQ(JsonEncryptUtil::Decrypt(reply), R"({"type":"S2C_echo","data":{"text":"héllo"}})");
}

TEST_F(NetTest, PaddingAndPrefixLengthWrapAtTheirBoundaries) {
    EXPECT_THAT(AESEncryptUtil::Encrypt(""), IsEmpty());
    // Zero padding adds nothing to a full block. The length counts bytes, so 15 letters and a
    // two-byte one make 17 and need 32.
    EXPECT_EQ(AESEncryptUtil::Encrypt(std::string(16, 'x')).size(), 16u);
    EXPECT_EQ(AESEncryptUtil::Encrypt(std::string(15, 'x') + "é").size(), 32u);
    // AESEncryptUtil leaves the padding on, and a zero at the start is no end of text.
    // JsonEncryptUtil, below, returns the text without it.
    EXPECT_EQ(AESEncryptUtil::Decrypt(AESEncryptUtil::Encrypt(std::string("\0a", 2))).size(), 16u);
    // The filler length has to fit one byte and wraps around, here to 4.
    EXPECT_EQ(JsonEncryptUtil::Encrypt(239, "{}").at(0), 4);
    EXPECT_EQ(JsonEncryptUtil::Decrypt(JsonEncryptUtil::Encrypt(200, "{}")), "{}");
}

TEST(Base64, IsStrictButForWhiteSpace) {
    for (const char* text : {"", "a", "ab", "abc", "héllo"})
        EXPECT_EQ(Base64EncodeUtil::Base64Decode(Base64EncodeUtil::Base64Encode(text)), text);
    EXPECT_EQ(Base64EncodeUtil::Base64Decode(" YW\r\nI=\n"), "ab");
    // Missing, misplaced and surplus padding, and the URL alphabet.
    for (const char* text : {"YWI", "Y=WI", "Y===", "YW-_"})
        EXPECT_THROW(DecodeBase64(text), std::invalid_argument) << text;
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(NetTest, PreferencesKeepTheirStoredForms) {
    EXPECT_TRUE(PrefsUtil::ReadBool("flag", true));
    PrefsUtil::WriteBool("flag", false);
    // False is stored as 2, so code that reads the raw integer must not take any nonzero value for
    // true.
    EXPECT_EQ(PreferenceStore::Get().GetInt("flag"), 2);
    EXPECT_FALSE(PrefsUtil::ReadBool("flag", true));

    EXPECT_FALSE(PrefsUtil::ReadObject<Echo>("echo"));
    PrefsUtil::WriteObject("echo", Echo{.text = "kept", .firebase_token = "s3cret"});
    EXPECT_EQ(PrefsUtil::ReadObject<Echo>("echo")->firebase_token.Str(), "s3cret");
    EXPECT_TRUE(Logged("kept"));
    EXPECT_FALSE(Logged("s3cret"));
    // The default stands in for a missing key; a key that holds text gives 0 instead.
    EXPECT_EQ(PrefsUtil::ReadInt("echo", 7), 0) << "a key of another kind is not absent";
    PrefsUtil::WriteString("echo", "{");
    EXPECT_THROW(PrefsUtil::ReadObject<Echo>("echo"), JsonError);
}

class ConnectionTest : public NetTest {
protected:
    ConnectionTest() {
        NetConst::Get().WebSocketUrl = peer.Url("ws", "/crypts/");
        net = WSNetMgr::Instance();
        net->Init();
        net->RegisterC2SProtoType<C2S_echo>();
        net->RegisterS2CProtoType<S2C_echo>();
        // Seen in these tests: 1101 when an attempt starts, 1102 when it opens, 1104 when the
        // connection is closed, and 1105 when it breaks or is refused.
        for (int id = 1100; id <= 1107; ++id)
            AppDispatcher::Instance()->AddListener(AppMsg(id),
                                                   {ProcessOwner(), [this, id] { events.push_back(id); }});
        // A reply without data is noted by its error text. The text is recorded before the throw,
        // so the message that throws counts as heard.
        WSNetDispatcher::Instance()->AddListener(
            S2C_echo::kName, {ProcessOwner(), [this](const S2C_echo& reply) {
                                  heard.push_back(reply.data ? reply.data->text : reply.err.Str());
                                  if (heard.back() == "throw")
                                      throw std::runtime_error("expected by the test");
                              }});
    }

    // Taking the events here leaves a test with those that come after the opening. A failed ASSERT
    // returns from this helper alone, and the test goes on.
    void Connect() {
        ASSERT_TRUE(net->Connect(Action<>()));
        peer.AcceptWebSocket();
        ASSERT_THAT(std::exchange(events, {}), ElementsAre(1101, 1102));
    }

    void Reply(const std::string& json) {
        peer.WriteFrame(LoopbackPeer::Binary, TextOf(JsonEncryptUtil::Encrypt(0, json)));
    }
    void ReplyWithText(const std::string& text) {
        Reply(R"({"type":"S2C_echo","data":{"text":")" + text + "\"}}");
    }
    /// The lines that tell of keys that differ from the server's.
    long KeyErrors() const {
        return std::ranges::count_if(LogEntries(), [](const LogEntry& entry) {
            return entry.kind == LogKind::Error && Contains(entry.message, "keys must match");
        });
    }

    LoopbackPeer peer;
    Ref<WSNetMgr> net;
    std::vector<int> events;
    std::vector<std::string> heard;
};

TEST_F(ConnectionTest, RoundTripWaitsForLoginAndKeepsTokensOutOfTheLog) {
    C2S_echo request;
    request.data = Make<Echo>(Echo{"hello", "s3cret"});
    // ImmediateSend needs an open connection; Send needs a completed login as well.
    EXPECT_FALSE(net->ImmediateSend(request));
    Connect();
    EXPECT_FALSE(request.Send());
    EXPECT_TRUE(net->ImmediateSend(request));
    EXPECT_EQ(JsonEncryptUtil::Decrypt(BytesOf(peer.ReadFrame().payload)),
              R"({"data":{"text":"hello","firebase_token":"s3cret"},"type":"C2S_echo"})");

    AppGlobal::Get().IsLoginSucceed = true;
    EXPECT_TRUE(request.Send());
    // The type was not registered, so the send fails with a log entry even though the connection
    // and login are there.
    EXPECT_FALSE(C2S_heartbeat().Send());
    EXPECT_TRUE(Logged("[WSNetMgr]Send C2S_heartbeat Error: "));

    Reply(R"({"type":"S2C_echo","extra":1,"data":{"text":"welcome","firebase_token":"s3cret"}})");
    // The field is hidden from the log whatever its letter case and even as a number, and the rest
    // of the reply is still read.
    Reply(R"({"type":"S2C_echo","data":{"text":"a number","FIREBASE_TOKEN":8675309}})");
    Reply(R"({"type":"S2C_echo","err":"REFUSED"})");
    Step();
    EXPECT_THAT(heard, ElementsAre("welcome", "a number", "REFUSED"));
    EXPECT_TRUE(Logged("hello") && Logged("welcome"));
    EXPECT_FALSE(Logged("s3cret") || Logged("8675309"));
}

TEST_F(ConnectionTest, UnreadableFramesLeaveTheConnectionWorking) {
    Connect();
    const std::string good = TextOf(JsonEncryptUtil::Encrypt(0, R"({"type":"S2C_echo"})"));
    // In order: nothing at all, a filler length of 32 with 5 bytes behind it, a length byte alone,
    // a cipher text one byte short of whole blocks, and a frame under another key. Each raises one
    // exception, while the five together give one report about keys.
    const std::string unreadable[] = {
        "", "\x20short", std::string(1, '\0'), good.substr(0, good.size() - 1),
        TextOf(JsonEncryptUtil::BuildFrame("", R"({"type":"S2C_echo"})", "another key here",
                                           "fedcba9876543210"))};
    for (const std::string& frame : unreadable) peer.WriteFrame(LoopbackPeer::Binary, frame);
    // These two decrypt well, but the type or the shape of the data is wrong. They are logged and
    // add no exception.
    Reply(R"({"type":"S2C_unknown"})");
    Reply(R"({"type":"S2C_echo","data":[]})");
    ReplyWithText("still here");
    Step();

    EXPECT_THAT(heard, ElementsAre("still here"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(TakeExceptions().size(), std::size(unreadable));
    EXPECT_EQ(KeyErrors(), 1);
    EXPECT_TRUE(Logged("[WSNetMgr]OnReceive S2C_unknown Error: ") &&
                Logged("[WSNetMgr]OnReceive S2C_echo Error: "));
}

TEST_F(ConnectionTest, DeliversTenAFrameAndLosesNoneToAThrowingListener) {
    Connect();
    for (int i = 0; i < 25; ++i) ReplyWithText(i == 12 ? "throw" : std::to_string(i));
    // Ten replies are delivered in a frame. Number 12 is the third of the second frame, and its
    // throw ends that frame at 13; the rest wait, so the totals go on with 23 and 25.
    for (const size_t total : {10, 13, 23, 25}) {
        Step();
        ASSERT_EQ(heard.size(), total);
    }
    EXPECT_EQ(heard[13], "13");
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(ConnectionTest, AwaitedRepliesHoldOnlyTheRequestsThatWentOut) {
    TimerMgr::Instance()->Init();
    int givenUp = 0;
    const auto replies = Make<AwaitedReplies>(S2C_echo::kName, Action<>{ProcessOwner(), [&] { ++givenUp; }});
    C2S_echo request;
    request.data = Make<Echo>(Echo{"hello"});
    // The result of the send goes straight into Await, so a request that never left is not waited
    // for.
    EXPECT_FALSE(replies->Await(net->ImmediateSend(request), 1));
    EXPECT_FALSE(replies->IsWaiting());

    Connect();
    ReplyWithText("unasked");
    Step();
    // A reply nobody waited for has no asker.
    EXPECT_EQ(replies->Asker(), std::nullopt);
    EXPECT_TRUE(replies->Await(net->ImmediateSend(request), 2));
    ReplyWithText("answer");
    Step();
    EXPECT_EQ(replies->Asker(), 2);
    EXPECT_FALSE(replies->IsWaiting());
    // Going past the time limit shows that the answer also ended the countdown.
    Step(AwaitedReplies::kReplySeconds + 1);
    EXPECT_EQ(givenUp, 0);
}

TEST_F(ConnectionTest, OnlyOneAttemptRunsAtATime) {
    NetConst::Get().IsNetAvailable = false;
    EXPECT_FALSE(net->Connect(Action<>()));
    EXPECT_EQ(net->state, WSNetState::NoNetwork);

    NetConst::Get().IsNetAvailable = true;
    EXPECT_TRUE(net->Connect({ProcessOwner(), [this] { events.push_back(1); }}));
    // The second attempt is refused while the first is under way, and its callback is dropped; the
    // first one's runs between 1101 and 1102.
    EXPECT_FALSE(net->Connect({ProcessOwner(), [this] { events.push_back(2); }}));
    peer.AcceptWebSocket();
    EXPECT_THAT(events, ElementsAre(1101, 1, 1102));
}

TEST_F(ConnectionTest, AnnouncesEachEndOnce) {
    net->Connect(Action<>());
    // Closing during the attempt announces the end at once, without a Step.
    net->Close();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1101, 1104));

    Connect();
    peer.HangUp();
    Step(5);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(1105));
    EXPECT_EQ(net->state, WSNetState::Exception);

    Connect();
    // Losing the network changes the state by the next Step, but the message follows later, within
    // the 5 seconds.
    ChannelDispatcher::Instance()->Dispatch(ChannelRawMsg::NetworkStatusChanged_False);
    Step();
    EXPECT_EQ(net->state, WSNetState::Closed);
    EXPECT_THAT(events, IsEmpty());
    Step(5);
    EXPECT_THAT(events, ElementsAre(1104));
}

// A server that cannot read the client's frames answers nothing, and in the end hangs up. Once it has
// answered, the keys match, and a connection lost before its answer is only that.
TEST_F(ConnectionTest, AServerThatHangsUpOnAnUnansweredRequestIsReportedOnceAndOnlyUntilItAnswers) {
    C2S_echo request;
    request.data = Make<Echo>(Echo{.text = "hello"});
    // With an answer the reply is still unread when the peer hangs up, so the same Step has to
    // handle both.
    const auto hangUp = [&](bool isAnswered) {
        Connect();
        ASSERT_TRUE(net->ImmediateSend(request));
        peer.ReadFrame();
        if (isAnswered) ReplyWithText("heard you");
        peer.HangUp();
        Step(5);
        events.clear();
    };
    // A connection lost before anything was sent gives no reason to doubt the keys.
    Connect();
    peer.HangUp();
    Step(5);
    events.clear();
    Connect();
    ASSERT_TRUE(net->ImmediateSend(request));
    // Here the client ends the connection itself, so the open request says nothing about the
    // server.
    net->Close();
    EXPECT_EQ(KeyErrors(), 0) << "nothing was left unanswered by the server";

    // The order matters: this answer settles the question for the two silent connections after it.
    hangUp(true);
    hangUp(false);
    hangUp(false);
    EXPECT_EQ(KeyErrors(), 0) << "the server has answered under these keys";
}

TEST_F(ConnectionTest, AServerThatKeepsALoginUnansweredIsReportedOnceWithTheKeysToMatch) {
    TimerMgr::Instance()->Init();
    C2S_echo request;
    request.data = Make<Echo>(Echo{.text = "hello"});
    const auto sendUnanswered = [&] {
        Connect();
        ASSERT_TRUE(net->ImmediateSend(request));
        peer.ReadFrame();
    };
    sendUnanswered();
    // The limit is 10 seconds: 8 are too few, and 3 more pass it.
    Step(8);
    EXPECT_EQ(KeyErrors(), 0) << "too early";
    Step(3);
    EXPECT_EQ(KeyErrors(), 1);
    EXPECT_TRUE(
        Logged("The server has answered nothing that was sent in 10 seconds, and a server under other keys "
               "reads nothing: the keys must match"));
    EXPECT_TRUE(Logged("needs the server's aes_key and aes_iv"));
    // A second silent connection passes the limit and is then hung up, and neither adds to the
    // count.
    sendUnanswered();
    Step(11);
    peer.HangUp();
    Step(5);
    EXPECT_EQ(KeyErrors(), 1) << "once a run";
}

TEST_F(ConnectionTest, AnAnsweredLoginIsNeverReportedAsSilence) {
    TimerMgr::Instance()->Init();
    C2S_echo request;
    Connect();
    ASSERT_TRUE(net->ImmediateSend(request));
    // The reply waits in the socket and is read during the Step, well before the limit is reached.
    // It also covers the next connection, which stays silent for 11 seconds without a report.
    ReplyWithText("welcome");
    Step(11);
    Connect();
    ASSERT_TRUE(net->ImmediateSend(request));
    Step(11);
    EXPECT_EQ(KeyErrors(), 0);
}

TEST_F(ConnectionTest, AnAddressWithoutTheGameServersPathIsReportedOnceWithThePathItNeeds) {
    // The second path lacks just the closing slash and is refused like the first. Two refusals
    // give one error in the log.
    for (const char* path : {"/", "/crypts"}) {
        NetConst::Get().WebSocketUrl = peer.Url("ws", path);
        ASSERT_TRUE(net->Connect(Action<>()));
        peer.Respond("404 Not Found", "");
        ASSERT_TRUE(StepUntil([&] { return !events.empty() && events.back() == 1105; })) << path;
        events.clear();
    }
    const auto refusals = std::ranges::count_if(LogEntries(), [](const LogEntry& entry) {
        return entry.kind == LogKind::Error && Contains(entry.message, "There is no game server at ws://");
    });
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(
        Logged("answered the upgrade with HTTP status 404. A game server takes its connections at the path "
               "/crypts/, as in ws://127.0.0.1:8006/crypts/"));
}

TEST_F(ConnectionTest, AnOlderSocketCannotCloseTheNewerOne) {
    Connect();
    // The new socket takes over while the old one is still open. The end of the old one, during
    // the Step, must neither be announced nor change IsConnected.
    Connect();
    Step(5);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(net->IsConnected);
}

TEST_F(NetTest, OnlyStatus200WithARealBodyIsASuccess) {
    LoopbackPeer peer;
    std::optional<bool> failed;
    const HttpMgr::Callback callback{ProcessOwner(),
                                     [&failed](bool isError, const HttpResponse&) { failed = isError; }};
    // The body "error" marks a failure even with status 200, and the comparison minds letter case.
    // Status 204 counts as a failure too, although HTTP calls it a success.
    const std::tuple<const char*, const char*, bool> cases[] = {{"200 OK", "Error", false},
                                                                {"200 OK", "error", true},
                                                                {"204 No Content", "", true},
                                                                {"404 Not Found", "", true}};
    for (const auto& [status, body, isError] : cases) {
        HttpMgr::Instance()->Send(peer.Url("http"), callback);
        peer.Respond(status, body);
        // Emptying the result makes the next case depend on a callback of its own.
        EXPECT_EQ(std::exchange(failed, {}), isError) << status << ' ' << body;
    }

    Json::Members form;
    form.Set("a", "b&c");
    HttpMgr::Instance()->Send(peer.Url("http"), callback, 5, true, form);
    // The whole form travels as one JSON text in a field without a name, so the body starts with
    // the equals sign; the ampersand is escaped and cannot split it.
    EXPECT_THAT(peer.AcceptRequest(), EndsWith("x-www-form-urlencoded\r\n\r\n=%7B%22a%22%3A%22b%26c%22%7D"));
    HttpMgr::Instance()->Owner()->Destroy();
    // Steps past the 5 given to Send, so that a late callback would show.
    Step(6);
    EXPECT_FALSE(failed) << "a destroyed manager calls nobody back";
}

TEST_F(NetTest, ADownloadedTextureIsCachedButAFailureIsNot) {
    LoopbackPeer peer;
    std::vector<int> widths;
    const auto download = [&] {
        HttpMgr::Instance()->DownTexture(
            peer.Url("http"),
            {ProcessOwner(),
             [&](const Ref<Texture>& texture) { widths.push_back(texture ? texture->Width() : 0); }},
            true);
    };
    // The first body is no picture: the callback gets no texture, noted as 0, and nothing is
    // cached, so the second download asks the peer again. The third gets no response from the
    // peer, so its width of 3 comes from the cache.
    download();
    peer.Respond("200 OK", "no picture");
    download();
    peer.Respond("200 OK", TextOf(Texture::Create(3, 2)->EncodePng()));
    download();
    EXPECT_THAT(widths, ElementsAre(0, 3, 3));
}

}  // namespace
}  // namespace Astrolith
