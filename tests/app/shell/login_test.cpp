/*
 * Drives the game against a test server and checks how it logs in, caches its configuration,
 * downloads tables and reconnects. A test sets faults on the server or the host, steps the game's
 * time, and then reads the outcome from the recorded requests, the open views, the log and the
 * files in the data folder. That folder outlives a quit or restart within a test, which is how a
 * second start is examined, while the recorded requests begin afresh with the new run. The fixture
 * supplies the shared steps: reading the login state, waiting for it with a time limit, dropping
 * the connection and switching to other keys.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/protocol/session_messages.h"
#include "app/shell/app_helper.h"
#include "app/shell/login/config_cache.h"
#include "app/shell/login/login_ctrl.h"
#include "app/shell/login/login_model.h"
#include "app/shell/messages.h"
#include "framework/content/resources/res_mgr.h"
#include "framework/core/app/app_const.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/core/time/date_time_mgr.h"
#include "framework/net/aes_encrypt_util.h"
#include "framework/net/prefs_util.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/base/cipher.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/engine/time.h"
#include "platform/toolkit/progress_bar.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_peer.h"

namespace ProjectApp {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class LoginTest : public GameTest {
protected:
    // Static, so that the condition in Reaches can call it without capturing the fixture.
    static WSNetState State() { return WSNetMgr::Instance()->state; }
    // Looks the model up on each call, so after a restart it gives the data of the new run. The
    // result is null as long as no login has succeeded, which tests use to show that a refusal was
    // not taken for a login.
    static Ref<S2C_reg_login_data> LoginData() {
        return ModuleMgr::Instance()->GetModel<LoginModel>()->loginData;
    }

    server::Faults& Faults() { return Server().GetFaults(); }
    // In order of arrival. After QuitGame, KillGame or RestartGame, index 0 is the first login of
    // the new run, so what is needed from an earlier run has to be copied before.
    std::vector<Json> Logins() { return Requests("C2S_reg_login"); }
    // The name is "OperationConfig" for the configuration that a login brings, and the table
    // version, such as "next", for downloaded tables.
    std::string CacheFile(const std::string& name) const {
        return options.dataFolder + "/Data/Config/" + name + ".bytes";
    }

    /// Launches, and from then on notes in `announced` the ids of the two login messages.
    void LaunchAndWatch() {
        Launch();
        for (const uint32_t id : {CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed})
            CtrlDispatcher::Instance()->AddListener(
                id, {ProcessOwner(), [this, id] { announced.push_back(id); }});
    }

    // Gives false when the time runs out, so a negated call with a short limit proves that the
    // state does not come too early.
    bool Reaches(WSNetState state, double seconds = 3) {
        return StepUntil([state] { return State() == state; }, seconds);
    }
    bool GameStarts(double seconds = 5) {
        return StepUntil([] { return AppGlobal::Get().IsGameStart; }, seconds);
    }

    void LaunchWithoutNetwork() {
        // Has to be set before Launch, so that the start-up already finds no network.
        Device::Facts().reachability = Reachability::NotReachable;
        Launch();
        AwaitView("ReconnectUI", 1);
    }
    void DropConnectionAndLogInAgain() {
        Server().CloseConnections();
        // Gives the client time to notice the closed connection. Without this step the state could
        // still be the LoginSuccess of the old session, and the wait below would end at once. A
        // failed ASSERT leaves only this helper, and the calling test runs on.
        Step(0.2);
        ASSERT_TRUE(Reaches(WSNetState::LoginSuccess));
    }

    /// For this run only, as a settings file written afresh would have it: the client, the server and the
    /// tables built with them all on new keys. Gives the assets folder of the build.
    std::string UseOtherKeys(const std::string& key, const std::string& vector) {
        // Holds the keys that the tables of the build were enciphered with. They are still needed
        // for decrypting below, after Settings::Get() has been given the new ones.
        const Settings built;
        Json settings = Json::Parse(ReadFile(InstallFolder() + "settings.json").value());
        settings.Set("aes_key", key);
        settings.Set("aes_iv", vector);
        WriteFileAtomically(TempFolder() + "/other.settings.json", settings.Dump());
        Settings::Get() = Settings(TempFolder() + "/other.settings.json");

        const std::filesystem::path builtAssets = Device::AssetsFolder();
        const std::filesystem::path assets = TempFolder() + "/other-assets";
        MakeFolders(assets / "Data/Config");
        // Links suffice for what does not depend on the keys. Data must be a real folder, because
        // a link would send the rewritten tables into the assets of the build.
        for (const auto& entry : std::filesystem::directory_iterator(builtAssets)) {
            if (entry.path().filename() != "Data")
                create_directory_symlink(entry, assets / entry.path().filename());
        }
        // A table file is Base64 around AES ciphertext, so it is decoded, decrypted with the built
        // keys, encrypted with the new ones and encoded again under the same file name.
        for (const auto& entry : std::filesystem::directory_iterator(builtAssets / "Data/Config")) {
            const std::string tables = AESEncryptUtil::Decrypt(DecodeBase64(ReadFile(entry.path()).value()),
                                                               built.Text("aes_key"), built.Text("aes_iv"));
            WriteFileAtomically(assets / "Data/Config" / entry.path().filename(),
                                EncodeBase64(AESEncryptUtil::Encrypt(tables, key, vector)));
        }
        // Switched last, when the new folder is complete. The caller needs the returned path to go
        // back to the tables under the built keys.
        Device::SetAssetsFolder(assets);
        return builtAssets;
    }

    std::vector<uint32_t> announced;
};

TEST_F(LoginTest, TheSecondStartProvesItsIdAndUsesTheCachedConfiguration) {
    StartGame();
    // Copied out of the model, because LoginData() gives the second run's data after the restart.
    const std::string uid = LoginData()->uid;
    const std::string hash = LoginData()->conf_hash;
    const Json conf = ToJson(LoginData()->conf);
    const Json first = Logins().at(0);
    EXPECT_TRUE(first["crypt_info"]["uid"].IsNull());
    EXPECT_TRUE(first["conf_hash"].IsNull());
    EXPECT_EQ(first["relogin"], false);
    // The preference may hold the id in enciphered form only.
    EXPECT_THAT(PrefsUtil::ReadString("LoginCtrl_localUid"), Not(HasSubstr(uid)));
    EXPECT_THAT(TakeHostCalls(), AllOf(Contains("sendUID " + uid), Contains(StartsWith("setAdConfig {"))));
    // As no tableVersion is set in the faults, the login leads to no table download.
    EXPECT_THAT(Server().GetJournal().downloads, Not(Contains(StartsWith("/tables/"))));

    RestartGame();
    const Json second = Logins().at(0);
    EXPECT_EQ(second["crypt_info"]["uid"], uid);
    EXPECT_EQ(second["conf_hash"], hash);
    EXPECT_EQ(ToJson(LoginData()->conf), conf);
    EXPECT_EQ(LoginData()->uid.Str(), uid);
}

TEST_F(LoginTest, TheUserIdStaysOutOfTheLog) {
    options.isDebug = true;
    StartGame();
    DropConnectionAndLogInAgain();
    // Proves that login requests reach the log at all. Otherwise the two checks that follow would
    // pass on a log that says nothing.
    EXPECT_TRUE(Logged("SendRequest: C2S_reg_login"));
    EXPECT_FALSE(Logged(LoginData()->uid.Str()));
    // The stored form opens the account as well, with the key that every copy of the game holds.
    EXPECT_FALSE(Logged(PreferenceStore::Get().GetString("LoginCtrl_localUid")));
}

TEST_F(LoginTest, OnlyTheOwnerCanReadAFileThatHoldsTheId) {
    options.isDebug = true;
    StartGame();
    const std::string uid = LoginData()->uid;
    const std::string stored = PreferenceStore::Get().GetString("LoginCtrl_localUid");
    QuitGame();

    std::vector<std::string> holders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
        const std::string content = ReadFile(entry.path()).value_or("");
        // A file counts if it holds the id in plain text or in its stored, enciphered form, as
        // either one opens the account.
        if (!platform::Contains(content, uid) && !platform::Contains(content, stored)) continue;
        holders.push_back(std::filesystem::relative(entry.path(), options.dataFolder));
        using std::filesystem::perms;
        // The mask keeps the group and other bits: mode 0600 gives none and passes, while 0640
        // leaves the group's read bit and fails.
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none)
            << holders.back();
    }
    // Further files may hold the id as long as they are private. Naming these three also keeps the
    // test from passing when the walk finds nothing.
    EXPECT_THAT(holders, testing::IsSupersetOf({"preferences.json", "account-id", "server/accounts.sqlite"}));
}

TEST_F(LoginTest, ADamagedCacheIsReplacedAndReportedOneLoginLater) {
    StartGame();
    QuitGame();
    // Written between two runs, so that the next start finds the damage when it reads the cache.
    WriteFileAtomically(CacheFile("OperationConfig"), "tampered!");
    StartGame();
    DropConnectionAndLogInAgain();

    const std::vector<Json> logins = Logins();
    // The first login finds no usable cache, so it asks without a hash and does not report the
    // damage yet. Its reply refills the cache, so the login after the dropped connection has a
    // hash to send and carries the report in crack_conf.
    EXPECT_TRUE(logins.at(0)["conf_hash"].IsNull());
    EXPECT_EQ(logins.at(0)["crypt_info"]["crack_conf"], false);
    EXPECT_TRUE(logins.at(1)["conf_hash"].IsString());
    EXPECT_EQ(logins.at(1)["crypt_info"]["crack_conf"], true);
}

TEST_F(LoginTest, AnUpgradeEmptiesTheCache) {
    StartGame();
    WriteFileAtomically(CacheFile("old"), "tables");
    // Makes the next start see a version number other than its own, as after an upgrade. The file
    // "old" stands for tables left over from before.
    PrefsUtil::WriteInt("LoginCtrl_beforeVerCode", 0);
    RestartGame();
    EXPECT_TRUE(Logins().at(0)["conf_hash"].IsNull());
    EXPECT_FALSE(FileExists(CacheFile("old")));
}

TEST_F(LoginTest, OnlyAnUnreadableStoredIdIsReplaced) {
    Launch();
    // Valid Base64, so unlike the first sample it gets through decoding and is unreadable only
    // because of its key.
    const std::string underAnotherKey =
        EncodeBase64(AESEncryptUtil::Encrypt("someone-else", "another key here", "and a vector too"));
    for (const std::string& stored : {std::string("not Base64"), std::string(), underAnotherKey}) {
        // Both copies.
        PrefsUtil::WriteString("LoginCtrl_localUid", stored);
        // Spoiling one copy would not do, since the sound one would be read in its place.
        WriteFileAtomically(options.dataFolder + "/account-id", stored);
        EXPECT_TRUE(LoginCtrl::GetLocalUid().IsNull()) << stored;
        // Only "first" takes effect. By the time "second" is set a readable id is stored, and such
        // an id is never replaced.
        for (const char* uid : {"", "first", "second"}) LoginCtrl::SetLocalUid(uid);
        EXPECT_EQ(LoginCtrl::GetLocalUid().Str(), "first");
    }
}

TEST_F(LoginTest, TheAccountOutlivesADamagedOrLostCopyOfItsId) {
    const std::string preferences = options.dataFolder + "/preferences.json";
    const std::string idFile = options.dataFolder + "/account-id";
    // Needs the file to exist, so the start before must have written it.
    const auto cutInHalf = [](const std::string& file) {
        const std::string text = ReadFile(file).value();
        WriteFileAtomically(file, text.substr(0, text.size() / 2));
    };
    // The g ends the hex escape before it. A word that begins with a to f would be swallowed into
    // the escape and change the byte.
    const auto garble = [](const std::string& file) { WriteFileAtomically(file, "\x01garbage\xff{"); };
    const auto remove = [](const std::string& file) { RemoveFile(file); };
    struct Damage {
        const char* name;
        std::function<void(const std::string&)> spoil;
        std::string file;
    };
    // One after the other: each start mends the copy that the one before spoiled.
    const Damage damages[] = {
        {"half preferences", cutInHalf, preferences},
        {"garbled preferences", garble, preferences},
        {"no preferences", remove, preferences},
        {"garbled id file", garble, idFile},
        {"no id file", remove, idFile},
        {"half id file", cutInHalf, idFile},
        {"no preferences again", remove, preferences},
    };

    StartGame();
    const std::string uid = LoginData()->uid;
    SetDiamonds(1350);
    // One copy is spoiled per round, so the other has to supply the id. The order makes the
    // mending count: the third round removes the preferences and the fourth garbles the id file,
    // so the fourth succeeds only if the start in between wrote the preferences back.
    for (const Damage& damage : damages) {
        QuitGame();
        damage.spoil(damage.file);
        StartGame();
        EXPECT_EQ(Logins().at(0)["crypt_info"]["uid"], uid) << damage.name;
        EXPECT_EQ(LoginData()->uid.Str(), uid) << damage.name;
        // The credit is kept by the server, so it shows that the same account was reached and not
        // just that the same id was sent.
        EXPECT_EQ(ServerCredit(), 1350) << damage.name;
    }
}

TEST_F(LoginTest, AnAccountStoredUnderOtherKeysIsSetAsideAndComesBackWithThem) {
    const auto keyErrors = [this] {
        return std::ranges::count_if(LogEntries(), [](const LogEntry& entry) {
            return entry.kind == LogKind::Error &&
                   platform::Contains(entry.message, "needs the keys it was made with");
        });
    };
    options.isDebug = true;
    StartGame();
    const std::string first = LoginData()->uid;
    const std::string stored = PreferenceStore::Get().GetString("LoginCtrl_localUid");
    QuitGame();

    const std::string builtAssets = UseOtherKeys("another key here", "and a vector too");
    StartGame();
    // Brings a second login into the run under other keys, so the count of 1 below shows that the
    // error is not repeated with each login.
    DropConnectionAndLogInAgain();
    EXPECT_NE(LoginData()->uid.Str(), first);
    EXPECT_EQ(keyErrors(), 1);
    QuitGame();

    Device::SetAssetsFolder(builtAssets);
    StartGame();
    // The run under other keys made an account of its own, yet it must have kept the first id
    // somewhere for this start to send it again.
    EXPECT_EQ(Logins().at(0)["crypt_info"]["uid"], first);
    EXPECT_EQ(LoginData()->uid.Str(), first);
    EXPECT_FALSE(Logged(stored));
}

TEST_F(LoginTest, ARefusalIsNoLoginAndRetryGetsIn) {
    // The refusal carries a uid and a conf as well. With err set, neither may be used, although
    // the data has the shape of a success. The fault spoils one reply, so the retry gets a normal
    // answer.
    AddFault({.request = "C2S_reg_login",
              .replacement = R"({"type":"S2C_reg_login","err":"BANNED","data":{"uid":"x","conf":{}}})"});
    Launch();
    AwaitView("ReconnectUI");
    EXPECT_FALSE(LoginData());
    EXPECT_TRUE(LoginCtrl::GetLocalUid().IsNull());

    Step(5);
    Tap("ReconnectUI/com_btnStatus/btn_retry");
    EXPECT_TRUE(GameStarts());
    EXPECT_FALSE(IsOpen("ReconnectUI"));
}

TEST_F(LoginTest, ARefusalIsTheLoginsOneReplyAndASuccessPushedAfterItIsNone) {
    // A refusal with data, one without data, and a reply with neither err nor data. Each has to
    // use up the login request, so that the success pushed later finds no request to answer.
    for (const char* refusal :
         {R"({"type":"S2C_reg_login","err":"SERVER BUSY","data":{"uid":"x","conf":{}}})",
          R"({"type":"S2C_reg_login","err":"SERVER BUSY"})", R"({"type":"S2C_reg_login"})"}) {
        SCOPED_TRACE(refusal);
        AddFault({.request = "C2S_reg_login", .replacement = refusal});
        Launch();
        // The request has to be out and its refusal delivered before the stray is pushed. If the
        // stray came first, it could pass for the real reply.
        ASSERT_TRUE(StepUntil([this] { return !Logins().empty(); }, 3));
        Step(0.5);
        Server().PushText(R"({"type":"S2C_reg_login","data":{"uid":"stray","conf":{}}})");
        Step(0.5);
        EXPECT_FALSE(LoginData());
        EXPECT_NE(State(), WSNetState::LoginSuccess);

        AwaitView("ReconnectUI");
        Step(5);
        Tap("ReconnectUI/com_btnStatus/btn_retry");
        EXPECT_TRUE(GameStarts());
        EXPECT_NE(LoginData()->uid.Str(), "stray");
        // Ends the run, so the next refusal again meets a start without login data.
        KillGame();
    }
}

TEST_F(LoginTest, MustDelayWaitsWholeSecondsEvenWhenTheConnectionDrops) {
    // The wait is rounded up to whole seconds, so 2.3 becomes the 3 that the view shows.
    Faults().mustDelay = 2.3;
    Launch();
    ASSERT_TRUE(Reaches(WSNetState::LoginFailed_MustDelay));
    Step(0.5);
    EXPECT_EQ(Text("ReconnectUI/text_time"), "Please wait 3s...");
    Server().CloseConnections();
    // 0.5 and 2.4 make 2.9 seconds since the refusal, with still one login sent. The next succeeds
    // within another 0.5, so the full 3 seconds were waited, and the dropped connection neither
    // shortened nor restarted them.
    Step(2.4);
    EXPECT_THAT(Logins(), SizeIs(1));
    EXPECT_TRUE(Reaches(WSNetState::LoginSuccess, 0.5));
    EXPECT_TRUE(GameStarts());
    EXPECT_FALSE(IsOpen("ReconnectUI"));
}

TEST_F(LoginTest, AnOptionalUpdateHoldsOnlyTheFirstLogin) {
    Faults().update = {{.must = false}};
    LaunchAndWatch();
    AwaitView("UpdataUI");
    // Ten seconds without an answer change nothing: the login stays on hold until the offer is
    // cancelled.
    Step(10);
    EXPECT_THAT(Views(), ElementsAre("LoadingUI", "UpdataUI"));
    Tap("UpdataUI/com_buttomStatus/btn_cancel");
    EXPECT_TRUE(GameStarts());

    // The server still offers the update, but this login is a repeated one, so it completes
    // without asking and is announced by the other message.
    DropConnectionAndLogInAgain();
    EXPECT_FALSE(IsOpen("UpdataUI"));
    EXPECT_THAT(announced, ElementsAre(CtrlMsg::Login_Succeed, CtrlMsg::Login_ReloginSucceed));
}

TEST_F(LoginTest, AnOfferRunsItsCancelActionOnceWhileItsViewIsStillOpen) {
    StartGame();
    std::vector<bool> openAtCancel;
    // The action notes whether the view is open at the moment it runs. A list of exactly one true
    // therefore proves both that it ran once and that it ran before the view closed.
    AppHelper::ShowNeedUpdateUI(Make<Update>(),
                                {ProcessOwner(), [&] { openAtCancel.push_back(IsOpen("UpdataUI")); }});
    AwaitView("UpdataUI");
    Tap("UpdataUI/com_buttomStatus/btn_cancel");
    EXPECT_THAT(openAtCancel, ElementsAre(true));
    EXPECT_FALSE(IsOpen("UpdataUI"));
}

TEST_F(LoginTest, ACompulsoryUpdateNeverLogsInAndStaysWithinReach) {
    Faults().update = {{.must = true}};
    Launch();
    AwaitView("UpdataUI");
    Step(15);
    EXPECT_THAT(Views(), ElementsAre("LoadingUI", "UpdataUI"));
    EXPECT_FALSE(LoginData());

    Tap("UpdataUI/com_buttomStatus/btn_update");
    // The update is handed to the host together with the data of the offer, after which the game
    // asks to quit instead of logging in.
    EXPECT_THAT(TakeHostCalls(), Contains(StartsWith(R"(updateApp {"must":true,"ver":"2.0.0")")));
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

TEST_F(LoginTest, NewTablesAreDownloadedOnce) {
    Faults().tableVersion = "next";
    Faults().failingDownloads = 1;
    StartGame();
    EXPECT_EQ(AppConst::Get().ConfigServerVersion, "next");
    EXPECT_TRUE(FileExists(CacheFile("next")));

    DropConnectionAndLogInAgain();
    // One request failed and one succeeded. A third would mean that the second login fetched
    // tables that are already in the cache.
    EXPECT_THAT(Server().GetJournal().downloads, Contains("/tables/next.json").Times(2));
}

TEST_F(LoginTest, AfterTwoBadDownloadsTheBuiltInTablesServeAndASilentTryFollows) {
    Faults().tableVersion = "next";
    Faults().failingDownloads = 1;
    // The first try fails outright and the second delivers a web page instead of tables. Both
    // tries are spent, and the game must start all the same.
    Faults().tableFile = "<html>Sign in to this Wi-Fi</html>";
    StartGame();
    EXPECT_FALSE(FileExists(CacheFile("next")));
    EXPECT_THAT(TakeEvents(), Contains("game_settings_url_request").Times(2));

    // From here on the server gives out proper tables, which a later try in the background stores
    // without another login.
    Faults().tableFile.reset();
    Step(10);
    EXPECT_TRUE(FileExists(CacheFile("next")));
}

TEST_F(LoginTest, TablesThatLackATableOrARowThatFitsAreNeitherKeptNorRead) {
    enum Spoil { WithoutTasks, WithAnOddRow, KeptByAnEarlierBuild };
    for (const Spoil spoil : {WithoutTasks, WithAnOddRow, KeptByAnEarlierBuild}) {
        // Quitting at the top leaves the last run open for the checks after the loop.
        if (spoil != WithoutTasks) QuitGame();
        Launch();
        // The tables are read through the loader of the launched game, so the faults can only be
        // set after Launch. No Step stands in between, which would let the login go on with the
        // wrong tables.
        const std::string builtIn =
            ResMgr::Loader()
                ->SyncLoadTextAsset("Data/Config/" + AppConst::Get().ConfigInternalVersion)
                ->Text();
        Json tables = Json::Parse(DecipherStoredText(builtIn));
        if (spoil == WithAnOddRow) {
            tables.AsObject()["CheckIn"].AsArray().emplace_back("not a row");
        } else {
            // Also serves KeptByAnEarlierBuild, whose file lacks the same table but is put into
            // the cache and not downloaded.
            tables.AsObject().Remove("Task");
        }
        const std::string file = EncipherStoredText(tables.Dump());

        Faults().tableVersion = "next";
        if (spoil == KeptByAnEarlierBuild) {
            WriteFileAtomically(CacheFile("next"), file);
            const std::string host = ReplaceAll(ReplaceAll(Server().Url(), "ws://", ""), "/crypts/", "");
            PrefsUtil::WriteString("LoginCtrl_configLocalUrl", "http://" + host + "/tables/next.json");
        } else {
            Faults().tableFile = file;
        }
        EXPECT_TRUE(GameStarts(30)) << spoil;
        EXPECT_FALSE(FileExists(CacheFile("next"))) << spoil;
        EXPECT_TRUE(
            Logged(spoil == KeptByAnEarlierBuild ? "next.bytes: no table Task" : "Update Config Failed"))
            << spoil;
    }
    EXPECT_THAT(Server().GetJournal().downloads, Not(Contains("/tables/next.json")));
    // With the unfit file gone from the cache, the next login fetches the tables anew.
    DropConnectionAndLogInAgain();
    EXPECT_TRUE(FileExists(CacheFile("next")));
}

TEST_F(LoginTest, AVersionUnfitForAFileNameIsNotDownloaded) {
    StartGame();
    const auto operationConfig = ReadFile(CacheFile("OperationConfig"));
    // The first name would overwrite the cached login configuration, and the third leads out of
    // the folder. The last needs its explicit length of 3, since the string would otherwise end at
    // the zero byte.
    for (const std::string& version :
         {std::string("OperationConfig"), std::string(), std::string("..\\up"), std::string("a\0b", 3)}) {
        Faults().tableVersion = version;
        DropConnectionAndLogInAgain();
        EXPECT_EQ(AppConst::Get().ConfigServerVersion, "");
    }
    EXPECT_FALSE(Logged("[LoginCtrl]SendDownConfig"));
    EXPECT_EQ(ReadFile(CacheFile("OperationConfig")), operationConfig);
}

TEST_F(LoginTest, ADownloadThatOutlivesItsConnectionCompletesNoLogin) {
    Faults().tableVersion = "next";
    LaunchAndWatch();
    ASSERT_TRUE(Reaches(WSNetState::RequestConfiging));
    WSNetMgr::Instance()->Close();
    // The download goes on without the connection, and its file is kept. It must not complete the
    // login it was started for, so nothing is announced until a new connection has logged in.
    Step(0.5);
    EXPECT_TRUE(FileExists(CacheFile("next")));
    EXPECT_THAT(announced, IsEmpty());

    EXPECT_TRUE(GameStarts());
    EXPECT_THAT(announced, ElementsAre(CtrlMsg::Login_Succeed));
}

TEST_F(LoginTest, EachLoginTakesOneReplyWhateverComesAfterIt) {
    // The table file comes from a host that never answers, so the download takes its two whole tries.
    LoopbackPeer tableHost;
    const std::string tableUrl = tableHost.Url("http", "/tables/next.json");
    Faults().tamper = {ProcessOwner(), [tableUrl](std::string_view text) {
                           Json message = Json::Parse(text);
                           Json& data = message.AsObject()["data"];
                           // The function sees the other messages too, so it changes only a login
                           // reply that names a table file and passes the rest on with their
                           // content unaltered.
                           if (message["type"] == "S2C_reg_login" && data.IsObject() &&
                               data.AsObject().Contains("game_settings_url"))
                               data.Set("game_settings_url", tableUrl);
                           return message.Dump();
                       }};
    Faults().mustDelay = 2;
    Faults().update = {{.must = false}};
    // Each stray would show if it were taken: the first as a success, the second as a wait of 30
    // seconds, the third as a compulsory update. They are pushed at each stage the login passes
    // through, always after its real reply.
    const auto pushStrays = [this] {
        for (const char* stray :
             {R"({"type":"S2C_reg_login","data":{"uid":"stray","conf":{}}})",
              R"({"type":"S2C_reg_login","err":"RELOGIN MUST DELAY","data":{"must_delay":30}})",
              R"({"type":"S2C_reg_login","err":"MUST UPDATE","data":{"update":{"must":true}}})"})
            Server().PushText(stray);
        Step(0.5);
    };
    LaunchAndWatch();

    ASSERT_TRUE(Reaches(WSNetState::LoginFailed_MustDelay));
    pushStrays();
    EXPECT_EQ(State(), WSNetState::LoginFailed_MustDelay);
    AwaitView("UpdataUI");
    pushStrays();
    EXPECT_EQ(State(), WSNetState::NeedUpdate);
    EXPECT_THAT(Views(), ElementsAre("LoadingUI", "UpdataUI"));
    Tap("UpdataUI/com_buttomStatus/btn_cancel");
    ASSERT_TRUE(Reaches(WSNetState::RequestConfiging));
    pushStrays();
    EXPECT_EQ(State(), WSNetState::RequestConfiging);
    EXPECT_TRUE(GameStarts(15));
    pushStrays();
    Step(5);
    EXPECT_EQ(State(), WSNetState::LoginSuccess);
    EXPECT_FALSE(IsOpen("ReconnectUI") || IsOpen("UpdataUI"));

    // The login that was told to wait and the one after the wait. The strays caused no further
    // request.
    EXPECT_THAT(Logins(), SizeIs(2));
    EXPECT_THAT(announced, ElementsAre(CtrlMsg::Login_Succeed));
    EXPECT_EQ(std::ranges::count(LogEntries(), "[LoginCtrl]LoginSucceed", &LogEntry::message), 1);
    EXPECT_NE(LoginData()->uid.Str(), "stray");
    EXPECT_TRUE(Logged("[LoginCtrl]Login Reply Without Request"));
}

TEST_F(LoginTest, LoadingGoesOnWhenItsInfoIsLostWithTheConnection) {
    // Whether it answers the start-up request or comes unasked with the login.
    Faults().tamper = {ProcessOwner(), [](std::string_view text) {
                           // An empty string stands for a message that is lost on the way.
                           return Json::Parse(text)["type"] == Json("S2C_info") ? std::string()
                                                                                : std::string(text);
                       }};
    Launch();
    EXPECT_FALSE(GameStarts(3));
    Faults().tamper = nullptr;
    DropConnectionAndLogInAgain();
    EXPECT_TRUE(GameStarts());
}

TEST_F(LoginTest, LoadingAsksAgainWhileItsInfoRequestIsRefused) {
    AddFault({.request = "C2S_info", .times = 3, .error = "SERVER BUSY"});
    Launch();
    EXPECT_FALSE(GameStarts(1.5));
    // After 1.5 seconds there is still one request, so a refusal is followed by a pause and not by
    // a request in each frame. The single login below shows that asking again needs no new
    // session.
    EXPECT_THAT(Requests("C2S_info"), SizeIs(1));
    EXPECT_TRUE(GameStarts(10));
    EXPECT_THAT(Logins(), SizeIs(1));
}

TEST_F(LoginTest, LoadingAsksAgainWhenItsInfoIsLostOrEmpty) {
    for (const server::ReplyFault& fault :
         {server::ReplyFault{.request = "C2S_info", .isDropped = true},
          server::ReplyFault{.request = "C2S_info", .replacement = R"({"type":"S2C_info"})"},
          server::ReplyFault{
              .request = "C2S_info", .times = 2, .replacement = R"({"type":"S2C_info","data":null})"}}) {
        SCOPED_TRACE(fault.replacement);
        AddFault(fault);
        Launch();
        EXPECT_TRUE(GameStarts(20));
        // Each spoiled reply costs one further request, so with times = 2 there are three.
        EXPECT_THAT(Requests("C2S_info"), SizeIs(fault.times + 1));
        EXPECT_THAT(Logins(), SizeIs(1));
        KillGame();
    }
}

TEST_F(LoginTest, ALostLoginAnswerLeavesTheWayToTryAgain) {
    AddFault({.request = "C2S_reg_login", .isDropped = true});
    Launch();
    AwaitView("ReconnectUI");
    Step(5);
    Tap("ReconnectUI/com_btnStatus/btn_retry");
    EXPECT_TRUE(GameStarts());
}

TEST_F(LoginTest, HeartbeatsKeepTheSessionAndTheServerClock) {
    StartGame();
    Step(60);
    // One heartbeat every 5 seconds gives 12 in 60.
    EXPECT_THAT(Requests("C2S_heartbeat"), SizeIs(12));
    EXPECT_THAT(Logins(), SizeIs(1));

    AddFault({.request = "C2S_heartbeat",
              .replacement = R"({"type":"S2C_heartbeat","data":{"time":1800000000}})"});
    // Long enough for one more heartbeat, whose reply sets the clock. The tolerance of 5 covers
    // the time that has run since.
    Step(5);
    EXPECT_NEAR(DateTimeMgr::Instance()->GetServerCurrTimestamp(), 1800000000, 5);
}

TEST_F(LoginTest, ASilentServerIsLeftWithinTwoPeriods) {
    StartGame();
    Faults().isSilent = true;
    Step(5);
    EXPECT_EQ(State(), WSNetState::LoginSuccess);
    // Together with the 5 seconds before, the limit is 10.5: two heartbeat periods and a little
    // room.
    AwaitView("ReconnectUI", 5.5);

    Faults().isSilent = false;
    AwaitClosed("ReconnectUI", 2);
    EXPECT_EQ(Logins().back()["relogin"], true);
    // Longer than two periods, so a session that was still taken for dead would have logged in a
    // third time.
    Step(12);
    EXPECT_THAT(Logins(), SizeIs(2));
}

TEST_F(LoginTest, ComesBackToTheSameAccountWhenAKilledServerReturns) {
    StartGame();
    const std::string uid = LoginData()->uid;
    Game().StopServer();
    AwaitView("ReconnectUI", 1);
    Step(30);
    EXPECT_FALSE(AppGlobal::Get().IsLoginSucceed);

    Game().StartServer();
    // The limit is short although the server was away for 30 seconds, so failed attempts must not
    // lengthen the pause before the next one.
    AwaitClosed("ReconnectUI", 2);
    EXPECT_TRUE(AppGlobal::Get().IsLoginSucceed);
    EXPECT_EQ(LoginData()->uid.Str(), uid);
}

TEST_F(LoginTest, WaitsForALostNetworkAndIgnoresNewsOfOneItHas) {
    StartGame();
    Host().Simulate("networkStatusChanged", "true");
    Step(0.2);
    EXPECT_TRUE(AppGlobal::Get().IsLoginSucceed);

    Host().Simulate("networkStatusChanged", "false");
    AwaitView("ReconnectUI", 1);
    Step(20);
    EXPECT_THAT(Logins(), SizeIs(1));

    Host().Simulate("networkStatusChanged", "true");
    // The client waits about a second after the network returns: no login within 0.9, but one
    // before 1.9 seconds have passed.
    EXPECT_FALSE(Reaches(WSNetState::LoginSuccess, 0.9));
    AwaitClosed("ReconnectUI", 1);
    EXPECT_THAT(Logins(), SizeIs(2));
}

TEST_F(LoginTest, WithoutNetworkLoadingWaitsAndOffersHelpUntilItComes) {
    LaunchWithoutNetwork();
    EXPECT_EQ(Text("ReconnectUI/text_status"), "Status :NoNetwork");
    EXPECT_FALSE(IsVisible("ReconnectUI/com_btnStatus/btn_help"));

    Step(12);
    // Without a network, loading stops at the step with the value 30.
    EXPECT_EQ(Find("LoadingUI/pb_loading").Cast<ProgressBar>()->Value(), 30);
    Tap("ReconnectUI/com_btnStatus/btn_help");
    EXPECT_THAT(TakeHostCalls(),
                AllOf(Contains("onEventParam network_error NoNetwork,False").Times(1),
                      Contains("feedback Error: Network error: Status :NoNetwork, GameSence Shown: False")));
    Tap("ReconnectUI/com_btnStatus/btn_retry");
    EXPECT_THAT(Views(), ElementsAre("LoadingUI", "ReconnectUI", "GameLoadingUI"));

    Host().Simulate("networkStatusChanged", "true");
    EXPECT_TRUE(GameStarts(3));
    EXPECT_FALSE(IsOpen("ReconnectUI") || IsOpen("GameLoadingUI"));
    // No login has succeeded before, so this one is a first login despite the long wait.
    EXPECT_EQ(Logins().at(0)["relogin"], false);
}

TEST_F(LoginTest, WhileAnAttemptHangsTheWaitsDoubleUpToAMinuteAndALossStartsThemAfresh) {
    LaunchWithoutNetwork();
    const auto secondsToNextAttempt = [this] {
        const double start = Time::RealNow();
        // Remembers a position and not an iterator, because the log grows while the test steps and
        // its iterators may become invalid. Only lines written after this point count.
        const auto hasTried = [this, seen = LogEntries().size()] {
            return std::any_of(LogEntries().begin() + seen, LogEntries().end(),
                               [](const LogEntry& line) { return line.message.ends_with("]ConnectLogin"); });
        };
        // 70 seconds lie beyond the longest wait of 60, so -1 means that no attempt came at all.
        return StepUntil(hasTried, 70) ? std::lround(Time::RealNow() - start) : -1;
    };

    // Held by hand to imitate an attempt that never ends. The waits then double from 1 to 32, and
    // the 64 that would follow is cut to 60.
    WSNetMgr::Instance()->isConnecting = true;
    Host().Simulate("networkStatusChanged", "true");
    for (const int seconds : {1, 2, 4, 8, 16, 32, 60, 60}) EXPECT_EQ(secondsToNextAttempt(), seconds);

    // Cleared first, so that the attempt after the reported loss can really connect and start the
    // game.
    WSNetMgr::Instance()->isConnecting = false;
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Exception);
    EXPECT_EQ(secondsToNextAttempt(), 1);
    EXPECT_TRUE(GameStarts());
}

TEST_F(LoginTest, APausedAppReconnectsOnlyWhenItResumes) {
    StartGame();
    Engine::Get().SetPaused(true);
    Server().CloseConnections();
    Step(4);
    EXPECT_THAT(Logins(), SizeIs(1));
    Engine::Get().SetPaused(false);
    EXPECT_TRUE(Reaches(WSNetState::LoginSuccess, 1.5));
}

}  // namespace
}  // namespace ProjectApp
