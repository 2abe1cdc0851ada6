#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <deque>
#include <optional>
#include <stdexcept>

#include "bench/harness.h"
#include "bench/running_game.h"
#include "bench/started_program.h"
#include "framework/net/json_encrypt_util.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"

// pelmora-server in a process of its own, and its players as sockets of this one, all on the loopback
// address.

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFewPlayers = 100;
constexpr int kManyPlayers = 10'000;
/// Each player's, as the game sends its heartbeat.
constexpr double kSecondsBetweenRequests = 10;
constexpr double kLoadSeconds = 20;
/// The server turns strangers away beyond 128.
constexpr int kMostArriving = 64;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The players, each a WebSocket that logs in with a new account and then sends heartbeats. It reads only
/// what it needs of the frames: their types, and when a heartbeat's reply arrives.
class Players {
public:
    explicit Players(uint16_t port) : port_(port), poller_(epoll_create1(EPOLL_CLOEXEC)) {
        const std::string& key = platform::Settings::Get().Text("aes_key");
        const std::string& iv = platform::Settings::Get().Text("aes_iv");
        login_ = MaskedFrameOf(R"({"type":"C2S_reg_login"})", key, iv);
        heartbeat_ = MaskedFrameOf(R"({"type":"C2S_heartbeat","data":{}})", key, iv);
    }
    Players(const Players&) = delete;
    ~Players() {
        for (const Peer& peer : peers_) {
            if (peer.socket >= 0) close(peer.socket);
        }
        close(poller_);
    }

    int LoggedIn() const { return static_cast<int>(ready_.size()); }

    /// Until that many are logged in. Those who are turned away come again.
    void LogIn(int count) {
        const auto start = Clock::now();
        while (LoggedIn() < count) {
            while (arriving_ < kMostArriving && LoggedIn() + arriving_ < count) Arrive();
            Pump(0.01);
            if (MillisecondsSince(start) > 300'000) throw std::runtime_error("the logins do not finish");
        }
    }

    /// The latest to log in leave, at once.
    void Leave(int count) {
        for (; count > 0 && !ready_.empty(); --count) {
            const size_t index = ready_.back();
            ready_.pop_back();
            End(peers_[index]);
            free_.push_back(index);
        }
    }

    /// The round trips of one player's heartbeats, one after the other, in milliseconds. The last is NAN when
    /// it was not answered within the patience, and then no more are sent, so that the run stays short.
    std::vector<double> RoundTrips(int count) {
        std::vector<double> times;
        Peer& peer = peers_.at(ready_.at(0));
        for (int trip = 0; trip < count; ++trip) {
            SendHeartbeat(peer);
            const auto start = Clock::now();
            while (peer.sentAt && MillisecondsSince(start) < 30'000) Pump(0.1);
            times.push_back(peer.sentAt ? NAN : latencies_.back());
            if (peer.sentAt) break;
        }
        return times;
    }

    /// Every player sends a heartbeat every `kSecondsBetweenRequests`, spread evenly, for `seconds`. The
    /// round trips of those answered, in milliseconds.
    std::vector<double> Load(double seconds) {
        latencies_.clear();
        const auto start = Clock::now();
        const double interval = kSecondsBetweenRequests * 1000 / static_cast<double>(ready_.size());
        size_t next = 0;
        for (double due = 0; MillisecondsSince(start) < seconds * 1000;) {
            for (; due <= MillisecondsSince(start) && !ready_.empty(); due += interval) {
                Peer& peer = peers_[ready_[next++ % ready_.size()]];
                if (!peer.sentAt) SendHeartbeat(peer);
            }
            Pump(0.001);
        }
        return latencies_;
    }

    /// Every player sends a heartbeat at once.
    void Burst() {
        for (const size_t index : ready_) SendHeartbeat(peers_[index]);
    }

private:
    enum class Stage { kConnecting, kUpgrading, kLoggingIn, kReady };

    struct Peer {
        int socket = -1;
        Stage stage = Stage::kConnecting;
        std::string in;
        std::string out;
        std::optional<Clock::time_point> sentAt;
    };

    static std::string MaskedFrameOf(std::string_view json, std::string_view key, std::string_view iv) {
        const platform::Bytes payload = Astrolith::JsonEncryptUtil::BuildFrame("", json, key, iv);
        std::string frame = "\x82";
        if (payload.size() < 126) {
            frame += static_cast<char>(0x80 | payload.size());
        } else {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(payload.size() >> 8);
            frame += static_cast<char>(payload.size() & 0xff);
        }
        // A mask of zeros leaves the payload as it is.
        frame.append(4, '\0');
        return frame + platform::TextOf(payload);
    }

    void Arrive() {
        Peer peer{.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)};
        const size_t index = free_.empty() ? peers_.size() : free_.back();
        if (peer.socket < 0) throw std::runtime_error("no descriptor is left for another player");
        const int yes = 1;
        setsockopt(peer.socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connect(peer.socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        peer.out =
            "GET /crypts/ HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";
        epoll_event event{.events = EPOLLIN | EPOLLOUT, .data = {.u64 = index}};
        epoll_ctl(poller_, EPOLL_CTL_ADD, peer.socket, &event);
        if (index == peers_.size()) {
            peers_.push_back(std::move(peer));
        } else {
            peers_[index] = std::move(peer);
            free_.pop_back();
        }
        ++arriving_;
    }

    void SendHeartbeat(Peer& peer) {
        peer.sentAt = Clock::now();
        Write(peer, heartbeat_);
    }

    void Write(Peer& peer, std::string_view bytes) {
        const bool wasIdle = peer.out.empty();
        peer.out += bytes;
        if (wasIdle) Flush(peer);
    }

    void Flush(Peer& peer) {
        while (!peer.out.empty()) {
            const ssize_t sent = send(peer.socket, peer.out.data(), peer.out.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            peer.out.erase(0, static_cast<size_t>(sent));
        }
    }

    /// Handles what is ready, waiting up to that many seconds for it.
    void Pump(double seconds) {
        epoll_event events[256];
        const int count = epoll_wait(poller_, events, std::size(events), static_cast<int>(seconds * 1000));
        for (int i = 0; i < count; ++i) {
            const size_t index = events[i].data.u64;
            Peer& peer = peers_[index];
            // It may have ended for an earlier event of this batch.
            if (peer.socket < 0) continue;
            if (events[i].events & EPOLLOUT) Flush(peer);
            if (peer.stage == Stage::kConnecting && peer.out.empty()) {
                peer.stage = Stage::kUpgrading;
                epoll_event event{.events = EPOLLIN, .data = {.u64 = index}};
                epoll_ctl(poller_, EPOLL_CTL_MOD, peer.socket, &event);
            }
            if (events[i].events & (EPOLLIN | EPOLLHUP | EPOLLERR)) Read(peer, index);
        }
    }

    void Read(Peer& peer, size_t index) {
        char chunk[65536];
        ssize_t size = 0;
        while ((size = recv(peer.socket, chunk, sizeof chunk, MSG_DONTWAIT)) > 0)
            peer.in.append(chunk, static_cast<size_t>(size));
        if (peer.stage == Stage::kUpgrading) {
            const size_t end = peer.in.find("\r\n\r\n");
            if (end != std::string::npos) {
                if (!peer.in.starts_with("HTTP/1.1 101")) return End(peer, index);
                peer.in.erase(0, end + 4);
                peer.stage = Stage::kLoggingIn;
                Write(peer, login_);
            }
        }
        if (peer.stage == Stage::kLoggingIn || peer.stage == Stage::kReady) ReadFrames(peer, index);
        if (size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) End(peer, index);
    }

    void ReadFrames(Peer& peer, size_t index) {
        static const std::string& key = platform::Settings::Get().Text("aes_key");
        static const std::string& iv = platform::Settings::Get().Text("aes_iv");
        for (;;) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(peer.in.data());
            if (peer.in.size() < 2) return;
            size_t header = 2;
            uint64_t length = bytes[1] & 0x7f;
            if (length == 126 || length == 127) {
                const size_t digits = length == 126 ? 2 : 8;
                if (peer.in.size() < 2 + digits) return;
                length = 0;
                for (size_t digit = 0; digit < digits; ++digit) length = length << 8 | bytes[2 + digit];
                header += digits;
            }
            if (peer.in.size() < header + length) return;
            const bool isBinary = (bytes[0] & 0x0f) == 2;
            const platform::Bytes payload(bytes + header, bytes + header + length);
            peer.in.erase(0, header + length);
            if (!isBinary) continue;
            const std::string text = Astrolith::JsonEncryptUtil::Decrypt(payload, key, iv);
            if (peer.stage == Stage::kLoggingIn && platform::Contains(text, "\"S2C_reg_login\"")) {
                peer.stage = Stage::kReady;
                --arriving_;
                ready_.push_back(index);
            } else if (peer.sentAt && platform::Contains(text, "\"S2C_heartbeat\"")) {
                latencies_.push_back(MillisecondsSince(*std::exchange(peer.sentAt, std::nullopt)));
            }
        }
    }

    /// Its place is taken by the next to arrive.
    void End(Peer& peer) {
        if (peer.stage != Stage::kReady) --arriving_;
        close(std::exchange(peer.socket, -1));
        peer = {.socket = -1};
    }

    /// The server has closed it, or turned it away.
    void End(Peer& peer, size_t index) {
        if (peer.stage == Stage::kReady) std::erase(ready_, index);
        End(peer);
        free_.push_back(index);
    }

    const uint16_t port_;
    const int poller_;
    std::string login_;
    std::string heartbeat_;
    /// By the index that their events carry.
    std::deque<Peer> peers_;
    std::vector<size_t> free_;
    /// In the order of their logins.
    std::vector<size_t> ready_;
    int arriving_ = 0;
    std::vector<double> latencies_;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty() || std::ranges::any_of(values, [](double value) { return std::isnan(value); }))
        return NAN;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1,
                           static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// While it lives, this thread and the server are held to one processor. A round trip of well under a
/// millisecond is mostly two wake-ups, and one across processors costs several times one on the same: left to
/// the scheduler, the best of a few hundred would measure where it happened to put them. Under a hypervisor
/// processors differ in speed too, so measurements that are compared share one.
class SharedProcessor {
public:
    SharedProcessor(pid_t server, int processor) : server_(server) {
        sched_getaffinity(0, sizeof all_, &all_);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        sched_setaffinity(0, sizeof one, &one);
        sched_setaffinity(server_, sizeof one, &one);
    }
    SharedProcessor(const SharedProcessor&) = delete;
    ~SharedProcessor() {
        sched_setaffinity(server_, sizeof all_, &all_);
        sched_setaffinity(0, sizeof all_, &all_);
    }

private:
    const pid_t server_;
    cpu_set_t all_{};
};

/// Both this process and the server hold a descriptor for each player.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < kManyPlayers + 100)
        throw std::runtime_error(platform::Format("{0} players need more descriptors than the limit of {1}",
                                                  kManyPlayers, limit.rlim_cur));
}

std::vector<bench::Figure> LoadServer() {
    RaiseDescriptorLimit();
    const bench::TempFolder data;
    bench::StartedProgram program({"pelmora-server", "--port", "0", "--data-dir", data.Path(), "--seed", "1"},
                                  STDOUT_FILENO);
    const std::string url =
        program.AwaitLine([](std::string_view line) { return platform::Contains(line, "Listening on"); });
    const size_t colon = url.rfind(':');
    const auto port = platform::ParseInt(url.substr(colon + 1, url.find('/', colon) - colon - 1));
    if (!port) throw std::runtime_error("pelmora-server gives no port: " + url);

    Players players(static_cast<uint16_t>(*port));
    std::vector<bench::Figure> figures;
    // The best of many, as elsewhere: what else the machine does only ever adds time.
    const auto heartbeat = [&, processor = sched_getcpu()] {
        const SharedProcessor together(program.Id(), processor);
        figures.push_back({platform::Format("server/heartbeat among {0} idle", players.LoggedIn()),
                           Percentile(players.RoundTrips(200), 0)});
        return figures.back().name;
    };
    const auto load = [&](std::string baseline, double limit) {
        const int loggedIn = players.LoggedIn();
        const std::vector<double> trips = players.Load(kLoadSeconds);
        const std::string name =
            platform::Format("server/{0} asking every {1} s", loggedIn, kSecondsBetweenRequests);
        figures.push_back(
            {name + ": per second", static_cast<double>(trips.size()) / kLoadSeconds, "", 0, "/s"});
        figures.push_back({name + ": p50", Percentile(trips, 0.5)});
        figures.push_back({name + ": p99", Percentile(trips, 0.99), std::move(baseline), limit});
        return figures.back().name;
    };

    players.LogIn(kFewPlayers);
    const std::string fewHeartbeat = heartbeat();
    const std::string fewLoad = load("", 0);
    players.LogIn(kManyPlayers / 2);
    heartbeat();
    figures.back().baseline = fewHeartbeat;
    figures.back().limit = 1.5;
    players.LogIn(kManyPlayers);
    load(fewLoad, 2);

    const auto leaving = Clock::now();
    players.Leave(kManyPlayers / 2);
    const bool isAnswered = !std::isnan(players.RoundTrips(1).front());
    figures.push_back({platform::Format("server/{0} leave: next heartbeat answered", kManyPlayers / 2),
                       isAnswered ? MillisecondsSince(leaving) : NAN});
    // While their requests wait to be read.
    players.Burst();
    figures.push_back({platform::Format("server/SIGTERM among {0} busy: stopped", players.LoggedIn()),
                       program.MillisecondsToStop(std::chrono::seconds(30)), "", 1000});
    return figures;
}

const bench::Registration survey(bench::Survey{"server", LoadServer});

}  // namespace
