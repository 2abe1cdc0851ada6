/*
 * These tests drive a LocalServer from outside, through WebSocket and HTTP peers, and compare the
 * replies, the stored state and the log with what is expected. The fixture supplies a running
 * server and a client that is already logged in, so a test body starts with one account in place.
 * Requests go out with Send, Ask or ErrorOf, unsolicited messages are taken from a peer's inbox,
 * and Edit reaches the server's world directly. Time passes through Leap and the Step helpers,
 * while GetFaults makes the server misbehave on purpose. An empty string from ErrorOf means that
 * the request succeeded.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "app/protocol/game_messages.h"
#include "framework/net/json_encrypt_util.h"
#include "platform/base/text.h"
#include "platform/net/http.h"
#include "platform/net/web_socket.h"
#include "server/features/account.h"
#include "server/listener.h"
#include "tests/server/server_test.h"

namespace server {
namespace {

using testing::ElementsAre;

class LocalServerTest : public ServerTest {
protected:
    // Turns the asynchronous request into a blocking one by stepping until the callback has filled
    // the local result. If no response comes within the limit, the expectation fails and value()
    // then throws, which ends the test instead of returning an empty response.
    HttpResponse Download(const std::string& url) {
        std::optional<HttpResponse> result;
        const auto owner = Make<Object>();
        SendHttpRequest({.url = url}, {owner, [&](const HttpResponse& response) { result = response; }});
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, 600));
        return result.value();
    }

    // Makes a full round trip, so it also proves that the server still answers this client.
    int ServerTime() { return client->Ask<C2S_heartbeat, S2C_heartbeat>().time; }
};

// What lies beyond them is told that every frame can be read and replayed.
TEST(Loopback, IsOnlyThisMachinesOwnAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},    {"127.3.2.1", true},  {"::1", true},        {"::ffff:127.0.0.1", true},
        {"0.0.0.0", false},     {"::", false},        {"192.0.2.1", false}, {"::ffff:192.0.2.1", false},
        {"2001:db8::1", false}, {"localhost", false}, {"", false}};
    for (const auto& [address, isLoopback] : cases) EXPECT_EQ(IsLoopback(address), isLoopback) << address;
}

TEST_F(LocalServerTest, ANewAccountHasEveryRecord) {
    const S2C_reg_login_data& login = client->login;
    EXPECT_EQ(login.login_cnt, 1);
    EXPECT_EQ(login.login_days, 1);
    EXPECT_EQ(login.now, kStartUnixSeconds);
    EXPECT_TRUE(login.basic->gifts_switch);
    EXPECT_EQ(login.basic->constellation_cards->size(), 12u);
    EXPECT_TRUE(login.preferences && login.personal);

    // An unknown block name is passed over without spoiling the rest of the reply.
    const S2C_info_data info = client->GetInfo({"invite", "invite_wakeup", "no such block"});
    EXPECT_EQ(info.invite->code, login.invite_code);
    EXPECT_FALSE(info.basic) << "was not asked for";
    for (const Json& block :
         {ToJson(login.basic), ToJson(login.conf), ToJson(info.invite), ToJson(info.invite_wakeup)}) {
        // The search covers the whole dumped text, so an unset field at any depth of a block is
        // caught.
        EXPECT_FALSE(Contains(block.Dump(), "null")) << block.Dump();
    }
}

// The seed makes the prizes repeatable. Whoever knew it would otherwise know the codes that it draws.
TEST_F(LocalServerTest, TheSeedRepeatsNoInviteCode) {
    // Copied out before the server is replaced, to be compared with the code of an account made in
    // another data folder.
    const std::string first = client->login.invite_code.Str();
    server =
        std::make_unique<LocalServer>(LocalServer::Options{.dataFolder = TempFolder() + "/again", .seed = 1});
    EXPECT_NE(LogIn()->login.invite_code.Str(), first);
}

TEST_F(LocalServerTest, LoginsFindTheirAccountAndCountDays) {
    const std::string uid = client->login.uid;
    Leap(kSecondsPerDay);
    LogIn(uid);
    // The fixture's login was the first, so this is the third. Two of the three fall on the second
    // day, which counts once: login_cnt is 3 and login_days is 2.
    const auto again = LogIn(uid);
    EXPECT_EQ(again->login.invite_code, client->login.invite_code);
    EXPECT_EQ(again->login.login_cnt, 3);
    EXPECT_EQ(again->login.login_days, 2);

    // An unknown uid of this form, 32 letters, is adopted as it stands. The two below have other
    // forms, so each gets a new account under a uid that the server chooses.
    const std::string fromAnotherServer(32, 'a');
    EXPECT_EQ(LogIn(fromAnotherServer)->login.uid.Str(), fromAnotherServer);
    for (const char* uid : {"simulated-LUCKY7", "' OR 1=1 --"}) {
        const auto stranger = LogIn(uid);
        EXPECT_NE(stranger->login.uid.Str(), uid);
        EXPECT_EQ(stranger->login.login_cnt, 1);
    }
}

TEST_F(LocalServerTest, TheConfigurationIsLeftOutForACurrentHash) {
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // argument.
    EXPECT_FALSE((client->Ask<C2S_reg_login, S2C_reg_login>({.conf_hash = client->login.conf_hash}).conf));
    EXPECT_TRUE((client->Ask<C2S_reg_login, S2C_reg_login>({.conf_hash = "stale"}).conf));
}

TEST_F(LocalServerTest, PreferencesAndProfileMergeAndSurviveARestart) {
    client->Send<C2S_preferences>({{"level", 3}, {"life", Json::Members{{"Have_N_share", 2}}}});
    // Sent without level or life, which must keep their earlier values: messages merge and do not
    // replace.
    client->Send<C2S_preferences>({{"date", "20240515"}});
    // One field of the wrong kind voids the whole message, so level stays 3 and does not become 9.
    client->Send<C2S_preferences>({{"level", 9}, {"daily", "not a map"}});
    EXPECT_EQ(client->ErrorOf<C2S_set_personal>({.nick = "Ann", .mobile = "555"}), "");
    // An empty string is a value and clears the mobile number, while the absent nick is left as
    // Ann. The token is accepted without an error but must not be found again after the restart.
    EXPECT_EQ(client->ErrorOf<C2S_set_personal>({.mobile = "", .firebase_token = "secret"}), "");
    // The overlong email refuses the request as a whole, so the valid nick beside it is not stored
    // either.
    EXPECT_EQ(client->ErrorOf<C2S_set_personal>({.nick = "Bob", .email = std::string(5000, 'x')}),
              "TEXT TOO LONG");
    EXPECT_TRUE(client->inbox.empty()) << "preferences have no reply";

    RestartServer();
    // Bound after the restart, so what it shows was read back from the data folder.
    const S2C_reg_login_data& login = client->login;
    EXPECT_EQ(login.preferences->level, 3);
    EXPECT_EQ(login.preferences->life.At("Have_N_share"), 2);
    EXPECT_EQ(login.preferences->date, "20240515");
    EXPECT_EQ(login.personal->nick, "Ann");
    EXPECT_EQ(login.personal->mobile, "");
    EXPECT_TRUE(login.personal->firebase_token.empty());
}

TEST_F(LocalServerTest, TimeGoesOnWhenTheClockGoesBack) {
    Leap(5000);
    const int before = LogIn()->login.now;
    // The clock is now back where the test began, about 5000 seconds behind what the server last
    // told. After the restart its time must go on from the later value, and the next 10 seconds
    // must add to that.
    Leap(-5000);
    RestartServer();
    EXPECT_NEAR(ServerTime(), before, 1);
    Leap(10);
    EXPECT_NEAR(ServerTime(), before + 10, 1);
}

// A program with other work to do first lets its server read the accounts later; meanwhile a peer waits, and
// an opening that fails can be tried again.
TEST_F(LocalServerTest, OneThatOpensLaterLetsPeersWaitUntilItHasOpened) {
    const std::string folder = TempFolder() + "/later";
    const std::string accounts = folder + "/accounts.sqlite";
    // A directory under the database's file name makes the opening fail.
    ASSERT_TRUE(std::filesystem::create_directories(accounts)) << "stands in the way of the accounts";
    server = std::make_unique<LocalServer>(
        LocalServer::Options{.dataFolder = folder, .seed = 1, .opensLater = true});
    const auto owner = Make<Object>();
    const auto socket = Make<WebSocket>(server->Url());
    bool isOpen = false;
    socket->onOpen.Add(owner, [&] { isOpen = true; });
    socket->Open();
    // The short limit is meant to run out: the socket must neither open nor need a second Open()
    // later.
    EXPECT_FALSE(StepUntil([&] { return isOpen; }, 1));

    EXPECT_THROW(server->Open(), std::runtime_error);
    // Removes only an empty directory, so the failed opening must have left nothing inside it.
    std::filesystem::remove(accounts);
    server->Open();
    EXPECT_TRUE(StepUntil([&] { return isOpen; }));
}

TEST_F(LocalServerTest, StrangersAndNonsenseGetNothingAndDisturbNobody) {
    const auto stranger = Connect();
    // Allowed before a login, unlike the request below it.
    stranger->Send<C2S_adwords>({.referrer = "early"});
    EXPECT_EQ(stranger->ErrorOf<C2S_info>(), "NOT LOGGED IN");

    // None of these frames can be read, whether for their length or their content, and none may be
    // answered or cost the client its connection.
    for (const Bytes& frame : {Bytes{}, Bytes{200, 1}, Bytes(33, 0), Bytes(20, 0)}) client->SendFrame(frame);
    // An array, broken JSON and a type that is not a string name no request to reply to, so they
    // too are met with silence.
    for (const char* text : {"[1]", "{", R"({"type":7})"}) client->SendText(text);
    // From here on the type is a string, so there is an answer: an unknown request gets the
    // general S2C_except, and a known one with bad data gets its own reply type with an error.
    client->SendText(R"({"type":"C2S_rob_bank"})");
    EXPECT_EQ(client->Take("S2C_except")["err"], "UNKNOWN REQUEST");
    client->SendText(R"({"type":"C2S_info","data":{"fields":3}})");
    EXPECT_EQ(client->Take("S2C_info")["err"], "BAD REQUEST");

    // A frame of 1048576 bytes costs the stranger its connection, so the count falls from two to
    // one.
    stranger->SendFrame(Bytes(1 << 20, 0));
    EXPECT_TRUE(StepUntil([&] { return server->ConnectionCount() == 1; }));
    EXPECT_GT(ServerTime(), 0);
    // The heartbeat was answered after all the nonsense, so a reply to any of it would be waiting
    // here by now.
    EXPECT_TRUE(client->inbox.empty() && stranger->inbox.empty());
}

TEST_F(LocalServerTest, AReferrerIsTakenBeforeAndAfterTheLogin) {
    const auto newcomer = Connect();
    // There is no player yet to hold this, so it has to be kept until the login below supplies
    // one.
    newcomer->Send<C2S_adwords>({.referrer = "campaign=spring"});
    newcomer->LogIn();
    client->Send<C2S_adwords>({.referrer = "campaign=autumn"});
    // The answer shows that the referrer sent just before on the same connection has been handled,
    // so the state can be examined.
    EXPECT_EQ(client->ErrorOf<C2S_heartbeat>(), "");
    for (const auto& [who, referrer] :
         {std::pair{newcomer, "campaign=spring"}, {client, "campaign=autumn"}}) {
        Edit(who, [&](Player player) { EXPECT_EQ(player.State<InstallReferrer>().referrer, referrer); });
    }
}

// A client with another key is told nothing, so the server's log is where the fault shows.
TEST_F(LocalServerTest, FramesUnderAnotherKeyAreLoggedOnceForEachConnection) {
    const std::string secret = R"({"type":"C2S_heartbeat","data":{"uid":"hidden-id"}})";
    // A properly built frame with key material of its own, so it fails only because the server's
    // differs.
    const Bytes frame =
        Astrolith::JsonEncryptUtil::BuildFrame("", secret, std::string(16, 'k'), std::string(16, 'v'));
    const auto stranger = Connect();
    // Two connections send two frames each in turn, so four failures must give two lines: the
    // count is kept for each connection, not for the last sender.
    for (const Ref<TestClient>& sender : {stranger, client, stranger, client}) sender->SendFrame(frame);
    StepFrames(3);

    std::vector<std::string> lines;
    for (const LogEntry& entry : LogEntries()) {
        if (Contains(entry.message, "cannot be read")) lines.push_back(entry.message);
    }
    ASSERT_EQ(lines.size(), 2u);
    // The log may say that a frame was unreadable but must not quote what was in it.
    for (const std::string& line : lines) EXPECT_FALSE(Contains(line, "hidden-id")) << line;
    EXPECT_EQ(client->ErrorOf<C2S_heartbeat>(), "");
}

TEST_F(LocalServerTest, AnUpgradeAtAnotherPathIsRefusedAndLoggedOnce) {
    // Leaves the bare host and port. The three addresses then cover no path, the path without its
    // final slash, and a path below the right one.
    const std::string address = ReplaceAll(server->Url(), "/crypts/", "");
    for (const std::string& url : {address, address + "/crypts", address + "/crypts/x"}) {
        const Ref<WebSocket> socket = Make<WebSocket>(url);
        std::optional<unsigned> refusal;
        socket->onUpgradeRefused.Add(ProcessOwner(), [&refusal](unsigned status) { refusal = status; });
        socket->Open();
        ASSERT_TRUE(StepUntil([&] { return refusal.has_value(); })) << url;
        EXPECT_EQ(refusal, 404u);
    }
    std::vector<std::string> lines;
    for (const LogEntry& entry : LogEntries()) {
        if (Contains(entry.message, "was refused with HTTP status 404")) lines.push_back(entry.message);
    }
    // Three refusals give one line, and it names the path of the first: an address without a path
    // is requested as /.
    EXPECT_THAT(lines,
                ElementsAre("Listener: a WebSocket upgrade at / was refused with HTTP status 404, and later "
                            "ones are not reported; games connect at /crypts/"));
}

TEST_F(LocalServerTest, AFailureOfTheDatabaseThatRecursIsLoggedOnceAndLosesNothing) {
    EXPECT_EQ(client->ErrorOf<C2S_set_personal>({.nick = "Ann"}), "");
    // Only writes fail from here, so Ann, stored just before, must outlast the four refused
    // changes.
    server->GetFaults().refusesWrites = true;
    for (const char* nick : {"Bob", "Cy", "Di", "Ed"})
        EXPECT_EQ(client->ErrorOf<C2S_set_personal>({.nick = nick}), "SERVER ERROR");
    // Lets the server tick while writes still fail, which must add no further line.
    Leap(5);
    EXPECT_EQ(TakeExceptions().size(), 1u) << "one line for the requests and the ticks that failed alike";

    server->GetFaults().refusesWrites = false;
    RestartServer();
    EXPECT_EQ(client->login.personal->nick, "Ann");
}

TEST_F(LocalServerTest, ServesTablesAndHeadsAndNothingElse) {
    const std::string tables = client->login.game_settings_url;
    EXPECT_TRUE(tables.ends_with("/20190709034022.json"));
    // The address ends in .json, but the body is the installed .bytes file unchanged.
    EXPECT_EQ(Download(tables).Text(), ReadFile(InstallFolder() + "assets/Data/Config/20190709034022.bytes"));

    std::vector<std::string> heads;
    std::string outside;
    // World and players are reached only inside Edit, so the addresses are copied out and
    // downloaded afterwards.
    server->Edit([&](World& world) {
        for (const Player& player : world.SimulatedPlayers()) heads.push_back(player.HeadUrl());
        // Decoded, %2e%2e is "..", so this address tries to climb out of the heads folder.
        outside = world.Url("/heads/%2e%2e/rules.json");
    });
    ASSERT_FALSE(heads.empty());
    // A PNG file starts with one byte that is not text, followed by these three letters, hence the
    // offset of 1.
    for (const std::string& head : heads) EXPECT_EQ(Download(head).Text().substr(1, 3), "PNG") << head;
    EXPECT_EQ(Download(outside).status, 404);

    // The address is handed out at login, so a new login is needed to see version 7. The single
    // failing download is used up by the first request, and the second gets the table.
    server->GetFaults() = {.tableVersion = "7", .tableFile = "new", .failingDownloads = 1};
    const std::string newer = LogIn()->login.game_settings_url;
    EXPECT_TRUE(newer.ends_with("/7.json"));
    EXPECT_EQ(Download(newer).status, 500);
    EXPECT_EQ(Download(newer).Text(), "new");
}

TEST_F(LocalServerTest, PushesReachTheirPlayersOnTimeAndOnlyWhenCommitted) {
    const auto other = LogIn();
    const auto stranger = Connect();
    // The last step is refused for want of cash and must undo the two before it: the credit is not
    // kept and the push is never sent.
    const auto refused = [](Player player) {
        player.GrantCredit(1);
        player.Push<S2C_card_level_up>({});
        player.SpendCash(1);
    };
    EXPECT_THROW(Edit(client, refused), Refusal);
    Edit(client, [](Player player) {
        // Due 30 seconds from now. The block is filled in when it is sent, so it includes the 5
        // credits granted later, and the total would be 6 too high or more if the refused 1 had
        // stayed.
        player.PushInfo({"basic"}, 30);
        player.world.PushToAll<S2C_broadcast>({.pri = 2});
    });
    EXPECT_EQ(client->Take<S2C_broadcast>().pri, 2);
    EXPECT_EQ(other->Take<S2C_broadcast>().pri, 2);

    Edit(client, [](Player player) { player.GrantCredit(5); });
    // Two seconds short of the delay, so nothing may have come; the next leap reaches 30.
    Leap(28);
    EXPECT_TRUE(client->inbox.empty());
    Leap(2);
    EXPECT_EQ(client->Take<S2C_info>().basic->credit, client->login.basic->credit + 5);
    EXPECT_TRUE(other->inbox.empty() && stranger->inbox.empty());
}

// A player may be logged in on several connections, and a connection may log in again as another player.
TEST_F(LocalServerTest, WhoIsOnlineFollowsLoginsAndDepartures) {
    const auto online = [&] {
        std::vector<std::string> uids;
        server->Edit([&](World& world) {
            for (const Player& player : world.OnlinePlayers()) uids.push_back(player.uid);
        });
        return uids;
    };
    const std::string first = client->login.uid;
    const auto other = LogIn();
    const std::string second = other->login.uid;
    // The expected order is ascending by uid, and which account has the smaller one is not known
    // beforehand.
    const auto both = first < second ? std::vector{first, second} : std::vector{second, first};
    const auto twin = LogIn(first);
    // The connection moves from the first player to the second. Now client alone holds the first,
    // while other and twin share the second, who must still be listed once.
    twin->LogIn(second);
    EXPECT_EQ(online(), both);
    Edit(client, [](Player player) { player.Push<S2C_broadcast>({.pri = 3}); });
    Edit(other, [](Player player) { player.Push<S2C_broadcast>({.pri = 4}); });
    EXPECT_EQ(client->Take<S2C_broadcast>().pri, 3);
    EXPECT_EQ(twin->Take<S2C_broadcast>().pri, 4);
    EXPECT_EQ(other->Take<S2C_broadcast>().pri, 4);
    // Each push reached its player's connections alone; what a login pushes may still wait beside them.
    const auto broadcasts = [](const auto& peer) {
        return std::ranges::count_if(
            peer->inbox, [](const Json& message) { return message["type"] == S2C_broadcast::kName; });
    };
    EXPECT_EQ(broadcasts(client) + broadcasts(twin) + broadcasts(other), 0);

    // The second player stays online through the other connection and leaves only when that closes
    // too.
    twin->Close();
    EXPECT_TRUE(StepUntil([&] { return server->ConnectionCount() == 2; }));
    EXPECT_EQ(online(), both);
    other->Close();
    EXPECT_TRUE(StepUntil([&] { return server->ConnectionCount() == 1; }));
    EXPECT_EQ(online(), std::vector{first});
}

TEST_F(LocalServerTest, RepliesCanBeFailedDroppedReplacedAndDelayed) {
    Faults& faults = server->GetFaults();
    // Each entry is spent on one matching request, in this order. Other requests, such as GetInfo
    // below, pass untouched.
    faults.replies = {{.request = "C2S_set_personal", .error = "BUSY"},
                      {.request = "C2S_set_personal", .isDropped = true},
                      {.request = "C2S_set_personal", .replacement = R"({"type":"odd"})"},
                      {.request = "C2S_set_personal", .delay = 20}};
    // An injected error stops the request from taking effect, so nick is still empty below. A
    // dropped reply is different: the change to sex is made and only the answer is lost.
    EXPECT_EQ(client->ErrorOf<C2S_set_personal>({.nick = "failed"}), "BUSY");
    client->Send<C2S_set_personal>({.sex = "dropped"});
    client->Send<C2S_set_personal>();
    client->Send<C2S_set_personal>();
    const Ref<Personal> personal = client->GetInfo({"personal"}).personal;
    EXPECT_EQ(personal->nick, "");
    EXPECT_EQ(personal->sex, "dropped");
    // At this moment only the replacement has arrived; the fourth reply is still held back until
    // 20 seconds have passed.
    EXPECT_THAT(client->inbox, ElementsAre(Json::Parse(R"({"type":"odd"})")));
    Leap(20);
    client->Take("S2C_set_personal");
    // All four requests are in the journal, including the failed one and the one whose reply was
    // dropped.
    EXPECT_EQ(server->GetJournal().DataOf("C2S_set_personal").size(), 4u);

    faults.isSilent = true;
    // With no reply at all, the waiting Ask gives up by throwing.
    EXPECT_THROW(ServerTime(), std::runtime_error);
    server->CloseConnections();
    EXPECT_TRUE(StepUntil([&] { return !client->IsOpen(); }));
}

TEST_F(LocalServerTest, LoginsCanBeDelayedOrMadeToUpdate) {
    const auto late = Connect();
    // The number of seconds reaches the client in the reply's data, beside the error.
    server->GetFaults().mustDelay = 2.5;
    late->Send<C2S_reg_login>();
    const Json delayed = late->Take("S2C_reg_login");
    EXPECT_EQ(delayed["err"], "RELOGIN MUST DELAY");
    EXPECT_EQ(delayed["data"]["must_delay"], 2.5);

    server->GetFaults().update = {.must = true};
    EXPECT_EQ(late->ErrorOf<C2S_reg_login>(), "MUST UPDATE");
    // A refused login leaves the connection without a player.
    EXPECT_EQ(late->ErrorOf<C2S_heartbeat>(), "NOT LOGGED IN");

    // An optional update no longer blocks the login but is still announced in its reply.
    server->GetFaults().update->must = false;
    late->LogIn();
    EXPECT_FALSE(late->login.update->must);
}

}  // namespace
}  // namespace server
