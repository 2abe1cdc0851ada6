#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "framework/core/app/app_const.h"
#include "framework/core/log/log_mgr.h"
#include "framework/core/log/log_util.h"
#include "framework/core/log/remote_log.h"
#include "framework/core/log/secret_mask.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/frame.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_peer.h"

namespace Astrolith {
namespace {

class Logging : public EngineTest {
protected:
    std::string Folder() const { return TempFolder() + "/data/Log"; }

    std::string ReadLog(std::string_view suffix) const {
        std::string text;
        for (const auto& file : std::filesystem::directory_iterator(Folder())) {
            if (file.path().string().ends_with(suffix)) text += ReadFile(file.path()).value();
        }
        return text;
    }
};

TEST(SecretMask, HidesTokenValuesAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a":1,"firebase_token":"x","b":"y"})", R"({"a":1,"firebase_token":"***","b":"y"})"},
        {R"({"email":"a@b.c","redeem_email":"d@e.f","mobile":"555","my_email":"g","emails":"h"})",
         R"({"email":"***","redeem_email":"***","mobile":"***","my_email":"g","emails":"h"})"},
        // The reader takes a number for a text, and a member's name in any case.
        {R"({"Uid":1234567,"MOBILE": -5.5e3,"email":true,"b":"email"})",
         R"({"Uid":***,"MOBILE": ***,"email":true,"b":"email"})"},
        {R"({"j":"{\"uid\":98765,\"b\":1}"})", R"({"j":"{\"uid\":***,\"b\":1}"})"},
        {R"({"purchaseToken" : "x\"y\\","b":"y"})", R"({"purchaseToken" : "***","b":"y"})"},
        {R"({"j":"{\"purchaseToken\":\"x\\\"y\",\"b\":1}"})",
         R"({"j":"{\"purchaseToken\":\"***\",\"b\":1}"})"},
        {R"({"firebase_token":"cut sho)", R"({"firebase_token":"***)"},
        {R"({"firebase_token":null,"purchaseToken":""})", R"({"firebase_token":null,"purchaseToken":""})"},
        {R"(["purchaseToken","x","firebase_token")", R"(["purchaseToken","x","firebase_token")"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

TEST_F(Logging, ADebugVersionKeepsTheLinesOfItsOwnRun) {
    AppConst::Get().IsDebugVersion = false;
    LogMgr::Instance()->Init();
    EXPECT_FALSE(std::filesystem::exists(Folder()));

    WriteFileAtomically(Folder() + "/earlier_Received.log", "an earlier run\n");
    AppConst::Get().IsDebugVersion = true;
    LogMgr::Instance()->Init();
    LogUtil::Log("shown");
    LogUtil::EnableLog(false, nullptr);
    LogUtil::Log("switched off");
    std::thread([] { LogUtil::LogWarning("boom"); }).join();
    LogMgr::Instance()->Dispose();
    LogUtil::LogWarning("too late");

    EXPECT_THAT(ReadLog("_Received.log"),
                testing::MatchesRegex(
                    R"(\[..:..:..\] \[INFO\] \(Log\): shown.\[..:..:..\] \[WARN\] \(Warning\): boom.)"));
}

// Only the owner may read what a debug run keeps, and no way into it lets a secret through.
constexpr const char* kSecretJson = R"({"redeem_email":"ann@example.com","mobile":"15555550100"})";

TEST_F(Logging, TheLogIsTheOwnersAndKeepsNoSecretOnAnyWayIn) {
    AppConst::Get().IsDebugVersion = true;
    LogMgr::Instance()->Init();
    const auto modeOf = [](const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    };
    EXPECT_EQ(modeOf(Folder()), std::filesystem::perms::owner_all);
    for (const auto& file : std::filesystem::directory_iterator(Folder()))
        EXPECT_EQ(modeOf(file.path()),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file.path();

    LoopbackPeer viewer;
    RemoteLog::Instance()->Init("127.0.0.1", viewer.Port());
    LogUtil::Log(std::string("[Channel]a reply: ") + kSecretJson);
    LogUtil::LogWarning(kSecretJson);
    Log::Error(kSecretJson);
    Guarded("a handler", [] { throw std::runtime_error(kSecretJson); });
    const std::string sent = viewer.AcceptUntil(R"("type":"RXhjZXB0aW9u"})"
                                                "\r\n");
    RemoteLog::Instance()->Dispose();
    LogMgr::Instance()->Dispose();
    EXPECT_THAT(TakeExceptions(), testing::SizeIs(1));

    std::string viewed;
    for (const std::string& line : Split(sent, '\n')) {
        const std::size_t at = line.find('{');
        if (at == line.npos) continue;
        const Json json = Json::Parse(line.substr(at));
        viewed +=
            TextOf(DecodeBase64(json["log"].AsString())) + TextOf(DecodeBase64(json["stack"].AsString()));
    }
    const std::string written = ReadLog("_Received.log");
    EXPECT_EQ(Split(written, '\n').size(), 5u + 1) << written;
    for (const std::string& kept : {written, viewed}) {
        EXPECT_EQ(kept.find("ann@example.com"), kept.npos) << kept;
        EXPECT_EQ(kept.find("15555550100"), kept.npos) << kept;
    }
}

TEST_F(Logging, AnUnhandledExceptionIsRecordedBeforeTheProcessEnds) {
    LogMgr::Instance()->Init();
    EXPECT_DEATH(std::thread([] { throw std::runtime_error("fatal"); }).join(), "fatal");
    EXPECT_THAT(ReadLog("_Unhandled.log"), testing::EndsWith("] [ERROR] (UnresolvedException): fatal\n"));

    LogMgr::Instance()->Init();
    EXPECT_DEATH(std::thread([] { throw std::runtime_error(kSecretJson); }).join(), "redeem_email");
    EXPECT_THAT(ReadLog("_Unhandled.log"), testing::EndsWith(R"({"redeem_email":"***","mobile":"***"})"
                                                             "\n"));
}

TEST_F(Logging, TheRemoteLogRecoversFromABadAddressAndFromALostViewer) {
    const Ref<RemoteLog> remote = RemoteLog::Instance();
    remote->Init("not an address", 2010);
    StepFrames(5);
    EXPECT_EQ(LogEntries().size(), 1u) << "a warning must not start the next attempt";
    EXPECT_TRUE(Logged("RemoteLog网络错误："));

    LoopbackPeer viewer;
    remote->Init("127.0.0.1", viewer.Port());
    LogUtil::Log("hi");
    const std::string line = R"(CMD_LOG {"log":"aGk=","stack":"","type":"TG9n"})"
                             "\r\n";
    EXPECT_THAT(viewer.AcceptUntil(line), testing::StartsWith("CMD_START Android\r\n"));

    viewer.HangUp();
    ASSERT_TRUE(StepUntil([&] { return Logged("RemoteLog网络连接已经断开。"); }));
    LogUtil::Log("hi");
    EXPECT_THAT(viewer.AcceptUntil(line), testing::StartsWith("CMD_START Android\r\n"));
}

}  // namespace
}  // namespace Astrolith
