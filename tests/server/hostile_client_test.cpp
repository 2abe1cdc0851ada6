#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <list>
#include <random>
#include <thread>

#include "app/protocol/message_lists.h"
#include "framework/net/json_encrypt_util.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/engine/engine.h"
#include "platform/net/web_socket.h"
#include "server/features/invitations.h"
#include "server/features/raffle.h"
#include "tests/server/server_test.h"
#include "tests/support/long_run.h"
#include "tests/support/spoiled_json.h"

namespace server {
namespace {

using namespace std::string_literals;

/// Records that get past the first checks of their request, which a sample would not.
constexpr const char* kSoundData = R"({
    "C2S_info": {"fields": ["basic", "invite_wakeup"]},
    "C2S_preferences": {"date": "20240515", "daily": {"Watch_N_videos": 1}, "claim_dailytasks": {"a": {"1": {"c": 2}}}},
    "C2S_update_credit": {"change": 100, "from": "Task", "conf_pos": ["Task", 0, "reward"]},
    "C2S_invited": {"code": "LUCKY7"},
    "C2S_gift_list": {"country": "US"},
    "C2S_credit2USD": {"credit": 5000},
    "C2S_redeem": {"id": 101, "redeem_email": "a@b", "mobile": "1"},
    "C2S_redeem_cash": {"amount": 1, "redeem_email": "a@b", "mobile": "1"},
    "C2S_scratcher": {"game": "daily_scratcher"},
    "C2S_get_scratcher_award": {"game": "daily_scratcher", "id": 1},
    "C2S_add_game_cnt": {"game": "pay_scratcher", "buy": false, "from": "video"}})";

std::vector<Json> SoundRequests() {
    std::vector<Json> requests = []<class... Requests>(MessageList<Requests...>) {
        return std::vector{SampleOf<Requests>()...};
    }(AllRequests());
    const Json sound = Json::Parse(kSoundData);
    for (Json& request : requests) {
        if (const Json* data = sound.Find(request["type"].AsString())) request.Set("data", *data);
    }
    // The other games' cards are claimed too.
    for (const char* game : {scratcherType::claim_scratcher, scratcherType::pay_scratcher}) {
        requests.push_back(Json::Members{{"type", C2S_get_scratcher_award::kName},
                                         {"data", Json::Members{{"game", game}, {"id", 1}}}});
    }
    return requests;
}

/// A TCP peer that sends what it is told and never reads. It leaves with a reset. From another loopback
/// address than 127.0.0.1 it stands for a peer on another machine.
class RawPeer {
public:
    explicit RawPeer(uint16_t port, const char* from = "127.0.0.1")
        : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        const linger abrupt{.l_onoff = 1};
        setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    RawPeer(const RawPeer&) = delete;
    ~RawPeer() { close(socket_); }

    /// As much as the system takes at once.
    void Write(std::string_view bytes) const {
        send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    /// Reads past what was answered. What it sent may have been left unread, which makes the system reset the
    /// connection.
    bool WasCutOff() const {
        char bytes[4096];
        ssize_t received = 0;
        while ((received = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        }
        return received == 0 || (received < 0 && errno == ECONNRESET);
    }

private:
    int socket_;
};

const std::string kUpgrade =
    "GET /crypts/ HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";

/// A binary message of less than 64 kB under a mask of zeros.
std::string SocketFrameOf(std::string_view json) {
    const Bytes frame = Astrolith::JsonEncryptUtil::BuildFrame("", json, Settings::Get().Text("aes_key"),
                                                               Settings::Get().Text("aes_iv"));
    const std::string length = frame.size() < 126 ? std::string(1, static_cast<char>(0x80 | frame.size()))
                                                  : "\xfe"s + static_cast<char>(frame.size() >> 8) +
                                                        static_cast<char>(frame.size() & 0xff);
    return "\x82"s + length + "\0\0\0\0"s + TextOf(frame);
}

/// `client` is the bystander, who must notice nothing.
class HostileClientTest : public ServerTest {
protected:
    void TearDown() override { ExpectUndisturbed(); }

    void ExpectUndisturbed() { EXPECT_EQ(client->GetBasic().credit, client->login.basic->credit); }

    /// Returns once the server has dealt with them all. The clock stands still, so that nothing is earned by
    /// waiting.
    void SendAll(const Ref<TestClient>& peer, const std::vector<Json>& requests) {
        for (const Json& request : requests) {
            peer->SendText(request.Dump());
            for (int frame = 0; frame < 2; ++frame) Engine::Get().RunFrame(0, false);
        }
    }

    /// Every `stride`th way to spoil each request.
    std::vector<Json> SpoiledRequests(int stride) {
        std::vector<Json> requests;
        for (const Json& sound : SoundRequests()) {
            for (Json& spoiled : SpoiledCopies(sound)) {
                if (random() % stride == 0) requests.push_back(std::move(spoiled));
            }
        }
        return requests;
    }

    static bool IsLogin(const Json& request) { return request["type"] == C2S_reg_login::kName; }

    int Now() {
        int now = 0;
        server->Edit([&](World& world) { now = world.now; });
        return now;
    }

    /// To the first half minute at least that far ahead. The cool-downs and days of the game are whole
    /// minutes, so that what falls due after a harvest there falls due at another half minute.
    void LeapToHalfMinute(int seconds) {
        const int target = Now() + seconds;
        Leap(target - Now() + (90 - target % 60) % 60);
    }

    bool IsDrawDueWithin(int seconds) {
        bool isDue = false;
        server->Edit([&](World& world) {
            const int revealTime = world.Shared<RafflePool>().revealTime;
            isDue = revealTime != 0 && revealTime <= world.now + seconds;
        });
        return isDue;
    }

    /// An attack begins this long after its harvest, and takes at most this long, so that it ends well before
    /// the next half minute.
    static constexpr int kAttackStart = 5;
    static constexpr int kAttackSeconds = 10;

    std::mt19937 random{1};
};

TEST_F(HostileClientTest, NothingButALoginWorksBeforeTheLogin) {
    // A long run takes its time before the login.
    strangerSeconds = 3600;
    RestartServer();
    std::vector<Json> requests = SpoiledRequests(SizeOfRun(8, 1));
    std::ranges::copy(SoundRequests(), std::back_inserter(requests));
    const auto logins = std::stable_partition(requests.begin(), requests.end(), std::not_fn(IsLogin));

    const auto stranger = Connect();
    SendAll(stranger, {requests.begin(), logins});
    for (const Json& reply : stranger->inbox)
        EXPECT_THAT(reply["err"].AsString(), testing::AnyOf("NOT LOGGED IN", "UNKNOWN REQUEST"));

    SendAll(stranger, {logins, requests.end()});
    stranger->inbox.clear();
    EXPECT_EQ(stranger->GetBasic().credit, client->login.basic->credit);
}

// What an account may have now is handed out first. After that no request, in any form or order, adds to it,
// while the clock moves on for a few seconds. Between such attacks it leaps, over cool-downs and days.
TEST_F(HostileClientTest, NoRequestPaysAPlayerWhoHasHadEverything) {
    LeapToHalfMinute(0);
    const auto cheat = LogIn();
    std::vector<Json> requests = SoundRequests();
    // Buying a card is a wager, which may be won.
    const auto isExempt = [](const Json& request) {
        return IsLogin(request) || request["type"] == C2S_buy_scratcher::kName;
    };
    std::erase_if(requests, isExempt);
    // Tickets only cost until a draw, and what the harvest gains must show.
    std::vector<Json> harvested = requests;
    std::erase_if(harvested, [](const Json& request) {
        return request["type"] == C2S_common_raffle_pool_buy_ticket::kName;
    });
    const auto harvest = [&] {
        for (int round = 0; round < 5; ++round) SendAll(cheat, harvested);
        // A draw would pay the cheat's tickets during the attack.
        while (IsDrawDueWithin(kAttackStart + kAttackSeconds + 1)) {
            LeapToHalfMinute(1);
            for (int round = 0; round < 5; ++round) SendAll(cheat, harvested);
        }
    };
    harvest();
    ASSERT_GT(cheat->GetBasic().credit, cheat->login.basic->credit);
    // Enough never to be short of a card's price, which would make a card by video its due.
    Edit(cheat, [](Player player) { player.GrantCredit(10'000'000); });

    const auto worth = [&] {
        double diamonds = 0;
        Edit(cheat, [&](Player player) {
            const Account& account = player.State<Account>();
            EXPECT_TRUE(account.credit >= 0 && account.USD >= 0);
            diamonds = account.credit + account.USD * player.world.data.conf->redeem_cash->diamond_rate;
        });
        return diamonds;
    };
    // The bystander hears the cheat at most once for each ten seconds that pass.
    const auto takePlayerBroadcasts = [&] {
        return std::erase_if(client->inbox, [](const Json& message) {
            return message["type"] == Json(S2C_broadcast::kName) && message["data"]["pri"] == Json(1);
        });
    };
    const int leaps[] = {60, 5 * 60, 31 * 60, 4 * 3600, kSecondsPerDay, kSecondsPerDay + 7 * 3600};
    for (int round = 0; round < SizeOfRun(1, 5); ++round) {
        if (round > 0) {
            LeapToHalfMinute(leaps[random() % std::size(leaps)]);
            harvest();
        }
        std::vector<Json> attack = SpoiledRequests(SizeOfRun(4, 1));
        std::erase_if(attack, isExempt);
        for (int copies = 0; copies < 3; ++copies) std::ranges::copy(requests, std::back_inserter(attack));
        std::ranges::shuffle(attack, random);
        Leap(kAttackStart);
        int elapsed = 0;
        for (const Json& request : attack) {
            if (elapsed < kAttackSeconds && random() % 8 == 0) {
                Leap(1);
                ++elapsed;
            }
            const double before = worth();
            SendAll(cheat, {request});
            ASSERT_LE(worth(), before + 0.01) << request.Dump();
        }
        EXPECT_LE(takePlayerBroadcasts(), 2u);
    }
    EXPECT_EQ(cheat->ErrorOf<C2S_heartbeat>(), "");
}

TEST_F(HostileClientTest, AFullBalanceDoesNotWrapAround) {
    const auto rich = LogIn();
    Edit(rich, [](Player player) { player.State<Account>().credit = INT32_MAX - 1; });
    EXPECT_EQ((rich->Ask<C2S_invited, S2C_invited>({.code = "LUCKY7"}).credit), INT32_MAX);
}

// Anybody may open accounts and enter a code. What they bring the inviter, and what the inviter's account
// info costs the server, stays bounded.
TEST_F(HostileClientTest, ShamFriendsAreFewAndADayOfThemPaysLittle) {
    Leap(kSecondsPerDay - Now() % kSecondsPerDay + 60);
    const auto inviter = LogIn();
    Edit(inviter, [](Player player) { player.State<Account>().gifts_switch = false; });
    const auto befriend = [&](int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(LogIn()->ErrorOf<C2S_invited>({.code = inviter->login.invite_code}), "");
    };
    const auto summary = [&] { return *inviter->GetInfo({"invite_wakeup"}).invite_wakeup->summary; };

    // Ten a day are paid, 1,000 diamonds and 200 pending each.
    befriend(24);
    EXPECT_EQ(inviter->GetBasic().credit, 11'000);
    EXPECT_EQ(summary().pending, 2'000);
    // All 24 stay active; over 20 hours they would earn 48,000.
    for (int step = 0; step < 40; ++step) Leap(30 * 60);
    EXPECT_EQ(summary().pending, 2'000 + 24'000);

    Leap(kSecondsPerDay);
    befriend(76);
    EXPECT_EQ(inviter->GetBasic().credit, 21'000);
    EXPECT_EQ(LogIn()->ErrorOf<C2S_invited>({.code = inviter->login.invite_code}), "TOO MANY FRIENDS");

    // An account that gained more before there was a cap is answered as if it held no more than that.
    Edit(inviter, [](Player player) {
        std::vector<InvitedFriend>& friends = player.State<Invitations>().friends;
        friends.resize(2'000, friends.front());
    });
    // Nor does a row grow with a long name.
    std::string friendUid;
    Edit(inviter, [&](Player player) { friendUid = player.State<Invitations>().friends.front().uid; });
    server->Edit([&](World& world) {
        world.FindPlayer(friendUid)->State<Account>().personal.nick = std::string(2000, 'x') + "é";
    });
    const S2C_info_data info = inviter->GetInfo({"invite", "invite_wakeup", "rank_commision"});
    EXPECT_EQ(info.invite->history->size(), 100u);
    EXPECT_EQ(info.invite_wakeup->summary->count, 100);
    ASSERT_EQ(info.rank_commision->size(), 100u);
    EXPECT_EQ(info.rank_commision->at(0)->nick.Str(), std::string(64, 'x'));
}

// Other players' games fetch a player's head picture, so its address must not lead them elsewhere.
TEST_F(HostileClientTest, AHeadComesOnlyFromTheGamesOwnAssetHost) {
    const auto victim = LogIn();
    const auto cheat = LogIn();
    cheat->Ask<C2S_invited, S2C_invited>({.code = victim->login.invite_code});
    const auto iconSeenByVictim = [&] {
        return victim->GetInfo({"rank_commision"}).rank_commision->at(0)->icon.Str();
    };
    const std::string host = Settings::Get().Text("asset_host");
    const struct {
        std::string icon;
        bool isTaken;
    } cases[] = {
        {"", true},
        {"http://" + host + "/heads/a.png", true},
        {"https://" + host + "/heads/a.png", true},
        {"http://" + host + ":6379/", false},
        {"http://" + host + "@evil.example/a.png", false},
        {"http://" + host + ".evil.example/a.png", false},
        {"http://192.168.1.1/a.png", false},
        {"file:///etc/passwd", false},
        {"http://" + host + "/a.png\r\nHost: evil.example", false},
        {"HTTP://" + host + "/a.png", false},
    };
    for (const auto& [icon, isTaken] : cases) {
        const std::string old = "http://" + host + "/old.png";
        Edit(cheat, [&](Player player) { player.State<Account>().personal.icon = old; });
        EXPECT_EQ(cheat->ErrorOf<C2S_set_personal>({.nick = "Cheat", .icon = icon}), "") << icon;
        const std::string expected = isTaken ? icon : old;
        EXPECT_EQ(cheat->GetInfo({"personal"}).personal->icon.Str(), expected) << icon;
        EXPECT_EQ(iconSeenByVictim(), expected) << icon;
        EXPECT_EQ(cheat->GetInfo({"personal"}).personal->nick.Str(), "Cheat") << icon;
    }

    // One that was stored before the rule is shown as the default head.
    Edit(cheat, [](Player player) { player.State<Account>().personal.icon = "http://127.0.0.2:8080/"; });
    EXPECT_EQ(iconSeenByVictim(), "");
}

// Each account takes room on the disk. This machine's own peers, such as the tests, may open any number.
TEST_F(HostileClientTest, OneAddressOpensOnlyAFewAccountsAnHour) {
    const auto accounts = [&] {
        size_t count = 0;
        server->Edit([&](World& world) { count = world.AllPlayers().size(); });
        return count;
    };
    const auto logInFrom = [&](const char* from, const std::string& uid = "") {
        const RawPeer peer(server->Port(), from);
        peer.Write(kUpgrade);
        StepFrames(2);
        peer.Write(SocketFrameOf(uid.empty() ? R"({"type":"C2S_reg_login"})"
                                             : R"({"type":"C2S_reg_login","data":{"crypt_info":{"uid":")" +
                                                   uid + R"("}}})"));
        StepFrames(2);
    };
    const size_t before = accounts();
    for (int i = 0; i < 30; ++i) logInFrom("127.0.0.2");
    EXPECT_EQ(accounts(), before + 10);
    // An account that exists still logs in; an id that is made up opens none.
    const auto loginsOfClient = [&] {
        int count = 0;
        Edit(client, [&](Player player) { count = player.State<Account>().login_cnt; });
        return count;
    };
    const int logins = loginsOfClient();
    logInFrom("127.0.0.2", client->login.uid.Str());
    EXPECT_EQ(loginsOfClient(), logins + 1);
    logInFrom("127.0.0.2", std::string(32, 'a'));
    EXPECT_EQ(accounts(), before + 10);

    logInFrom("127.0.0.3");
    EXPECT_EQ(accounts(), before + 11);
    Leap(3600);
    logInFrom("127.0.0.2");
    EXPECT_EQ(accounts(), before + 12);
}

TEST_F(HostileClientTest, PreferencesCannotBeBloated) {
    client->Send<C2S_preferences>({{"level", 1}, {"_coin", std::string(10'000, '9')}});
    client->Send<C2S_preferences>({{"level", 2}, {"_acc_coin", std::string(10'000, '9')}});
    client->LogIn(client->login.uid);
    EXPECT_EQ(client->login.preferences->level, 1);
}

TEST_F(HostileClientTest, BrokenHttpAndFramesEndOnlyTheirOwnConnection) {
    const std::string login = SocketFrameOf(R"({"type":"C2S_reg_login"})");
    const std::string requests[] = {
        "",
        "\0\xff\r\n\r\n"s,
        "GET",
        "GET /../../settings.json HTTP/1.1\r\n\r\n",
        "GET /tables/20190709034022.json HTTP/1.1\r\n\r\n",
        "GET /" + std::string(60'000, 'a'),
        "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n",
        "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\nx",
        ReplaceAll(kUpgrade, "13", "0"),
        ReplaceAll(kUpgrade, "Host: a", "Host: {0}/\"")};
    const std::string frames[] = {"\x82\x01x",              // no mask
                                  "\x80\x80\0\0\0\0"s,      // continues nothing
                                  "\xf3\x80\0\0\0\0"s,      // reserved bits and kind
                                  "\x81\x81\0\0\0\0\xff"s,  // a text that is no UTF-8
                                  "\x88\x81\0\0\0\0x"s,     // half a closing code
                                  "\x82\xff\x7f\xff\xff\xff\xff\xff\xff\xff\0\0\0\0"s,  // endless
                                  login.substr(0, 20),
                                  login + login + "\x88\x80\0\0\0\0"s + login,
                                  SocketFrameOf(std::string(100, '[')),
                                  SocketFrameOf(R"({"type":"C2S_info\ud800","data":1e999})")};
    for (const int framesBeforeReset : {0, 2}) {
        const auto attack = [&](const std::string& request, const std::string& frame) {
            const RawPeer peer(server->Port());
            peer.Write(request);
            StepFrames(frame.empty() ? 0 : 2);
            peer.Write(frame);
            StepFrames(framesBeforeReset);
        };
        for (const std::string& request : requests) attack(request, "");
        for (const std::string& frame : frames) attack(kUpgrade, frame);
        for (int round = SizeOfRun(20, 5000); round > 0; --round) {
            std::string texts[] = {kUpgrade, login};
            std::string& damaged = texts[round % 2];
            damaged[random() % damaged.size()] = static_cast<char>(random());
            attack(texts[0], texts[1]);
        }
        ExpectUndisturbed();
        EXPECT_EQ(server->ConnectionCount(), 1u);
    }
}

TEST_F(HostileClientTest, StalledPeersAreTurnedAwayAndThenClosed) {
    strangerSeconds = 0.75;
    RestartServer();
    std::list<RawPeer> stalled;
    for (int i = 0; i < 200; ++i)
        stalled.emplace_back(server->Port()).Write(i % 2 ? kUpgrade : kUpgrade.substr(0, 30));
    StepFrames(5);
    EXPECT_FALSE(stalled.front().WasCutOff());
    EXPECT_TRUE(stalled.back().WasCutOff());
    EXPECT_LT(server->ConnectionCount(), 100u);

    // A pause between polls counts for a second at most.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    StepFrames(3);
    EXPECT_TRUE(std::ranges::all_of(stalled, &RawPeer::WasCutOff));
    EXPECT_EQ(server->ConnectionCount(), 1u);
    EXPECT_EQ(LogIn()->ErrorOf<C2S_heartbeat>(), "");
}

// Those who are turned away come back after a while, as the game does.
TEST_F(HostileClientTest, ABurstOfPlayersDropsNobodyWhoseLoginWasSent) {
    struct Arrival {
        Ref<WebSocket> socket;
        bool hasSentLogin = false;
        bool isLoggedIn = false;
        int nextTry = 0;
    };
    constexpr int kPlayers = 400;
    const Bytes login = Astrolith::JsonEncryptUtil::BuildFrame(
        "", R"({"type":"C2S_reg_login"})", Settings::Get().Text("aes_key"), Settings::Get().Text("aes_iv"));
    const auto owner = Make<Object>();
    std::vector<Arrival> arrivals(kPlayers);
    int frame = 0, loggedIn = 0, dropped = 0, turnedAway = 0;
    const auto arrive = [&](Arrival& arrival) {
        arrival.socket = Make<WebSocket>(server->Url());
        arrival.socket->onOpen.Add(owner, [&] {
            arrival.hasSentLogin = true;
            arrival.socket->Send(login);
        });
        arrival.socket->onBinary.Add(
            owner, [&](const Bytes&) { loggedIn += !std::exchange(arrival.isLoggedIn, true); });
        const auto end = [&] {
            if (arrival.isLoggedIn) return;
            ++(arrival.hasSentLogin ? dropped : turnedAway);
            arrival = {.nextTry = frame + 1 + static_cast<int>(random() % 30)};
        };
        arrival.socket->onClosed.Add(owner, [end](std::uint16_t, const std::string&) { end(); });
        arrival.socket->onError.Add(owner, [end](const std::string&) { end(); });
        arrival.socket->Open();
    };
    for (; loggedIn < kPlayers && frame < 60 * 60; ++frame) {
        for (Arrival& arrival : arrivals) {
            if (!arrival.socket && arrival.nextTry <= frame) arrive(arrival);
        }
        Step();
    }
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(loggedIn, kPlayers);
    EXPECT_GT(turnedAway, 0) << "the burst is larger than the room for strangers";
}

TEST_F(HostileClientTest, AFloodHoldsUpNoFrame) {
    const RawPeer peer(server->Port());
    peer.Write(kUpgrade);
    StepFrames(2);
    peer.Write(SocketFrameOf(R"({"type":"C2S_reg_login"})"));
    std::string flood;
    for (int i = 0; i < 1000; ++i) flood += SocketFrameOf(R"({"type":"C2S_heartbeat"})");
    peer.Write(flood);
    Step();
    EXPECT_LT(server->GetJournal().requests.size(), 600u);
    ExpectUndisturbed();
}

// Whether its replies are many and small or few and large, what waits for it is bounded.
TEST_F(HostileClientTest, APeerThatNeverReadsIsDropped) {
    struct Case {
        size_t replySize;
        int requestsPerRound;
    };
    for (const auto [replySize, requestsPerRound] : {Case{4000, 1000}, Case{200'000, 20}}) {
        const RawPeer peer(server->Port());
        peer.Write(kUpgrade);
        StepFrames(2);
        peer.Write(SocketFrameOf(R"({"type":"C2S_reg_login"})"));
        StepFrames(2);
        std::string requests;
        for (int i = 0; i < requestsPerRound; ++i) requests += SocketFrameOf(R"({"type":"C2S_heartbeat"})");
        server->GetFaults().replies = {{.request = C2S_heartbeat::kName,
                                        .times = INT32_MAX,
                                        .replacement = std::string(replySize, ' ')}};
        // Fewer messages than the longest outbox, in the large replies' case. A loaded machine may take more
        // rounds to fill the socket and the outbox.
        for (int round = 0; round < 40 && server->ConnectionCount() > 1; ++round) {
            peer.Write(requests);
            StepFrames(3);
        }
        EXPECT_EQ(server->ConnectionCount(), 1u) << replySize;
        server->GetFaults() = {};
    }
}

// Another machine gets a few places for connections that have not logged in and a few more for players.
// This machine's own address, from which tests and trials come, has no such limit.
TEST_F(HostileClientTest, OneRemoteAddressHoldsOnlyItsShareOfThePlaces) {
    constexpr long kPeers = 40;
    struct Case {
        const char* from;
        bool logsIn;
        long held;
    };
    const std::string login = SocketFrameOf(R"({"type":"C2S_reg_login"})");
    for (const auto [from, logsIn, held] :
         {Case{"127.0.0.2", false, 8}, Case{"127.0.0.2", true, 32}, Case{"127.0.0.1", false, kPeers},
          Case{"127.0.0.1", true, kPeers}}) {
        std::list<RawPeer> peers;
        for (int i = 0; i < kPeers; ++i) {
            const RawPeer& peer = peers.emplace_back(server->Port(), from);
            peer.Write(logsIn ? kUpgrade : kUpgrade.substr(0, 30));
            StepFrames(2);
            if (logsIn) peer.Write(login);
        }
        StepFrames(3);
        EXPECT_EQ(std::ranges::count_if(peers, std::not_fn(&RawPeer::WasCutOff)), held) << from << logsIn;
        peers.clear();
        StepFrames(5);
    }
    EXPECT_EQ(LogIn()->ErrorOf<C2S_heartbeat>(), "");
}

// At a low descriptor limit, a flood from this machine takes only the places that the limit leaves: the
// server is a child process at that limit, which says what it holds when it is asked.
TEST_F(HostileClientTest, AFloodLeavesTheServerDescriptorsForItsOwnFiles) {
    constexpr rlim_t kLimit = 256;
    int asks[2], answers[2];
    ASSERT_EQ(pipe(asks), 0);
    ASSERT_EQ(pipe(answers), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(asks[1]);
        close(answers[0]);
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = kLimit;
        setrlimit(RLIMIT_NOFILE, &limit);
        int refusals = 0;
        const auto owner = Make<Object>();
        Log::AddListener(
            {owner, [&](const LogEntry& entry) { refusals += Contains(entry.message, "refused"); }});
        LocalServer child({.dataFolder = TempFolder() + "/child", .seed = 1});
        const uint16_t port = child.Port();
        write(answers[1], &port, sizeof port);
        fcntl(asks[0], F_SETFL, O_NONBLOCK);
        for (char question = 0;;) {
            child.Poll();
            child.Wait(0.01);
            const ssize_t size = read(asks[0], &question, 1);
            if (size == 0) _exit(0);
            if (size < 0) continue;
            const int file = open("/dev/null", O_RDONLY | O_CLOEXEC);
            const int answer[] = {static_cast<int>(child.ConnectionCount()), file >= 0, refusals};
            if (file >= 0) close(file);
            write(answers[1], answer, sizeof answer);
        }
    }
    close(asks[0]);
    close(answers[1]);
    uint16_t port = 0;
    ASSERT_EQ(read(answers[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));

    const std::string login = SocketFrameOf(R"({"type":"C2S_reg_login"})");
    std::list<RawPeer> flood;
    for (int batch = 0; batch < 6; ++batch) {
        std::vector<RawPeer*> arrivals;
        for (int i = 0; i < 50; ++i) arrivals.push_back(&flood.emplace_back(port));
        for (RawPeer* peer : arrivals) peer->Write(kUpgrade);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (RawPeer* peer : arrivals) peer->Write(login);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    int answer[3] = {};
    write(asks[1], "?", 1);
    ASSERT_EQ(read(answers[0], answer, sizeof answer), static_cast<ssize_t>(sizeof answer));
    const auto [connections, canOpenFiles, refusals] = answer;
    EXPECT_GT(connections, 100);
    EXPECT_TRUE(canOpenFiles) << connections << " connections";
    EXPECT_GT(refusals, 0);
    close(asks[1]);
    close(answers[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace server
