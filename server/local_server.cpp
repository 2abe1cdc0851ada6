#include "server/local_server.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "framework/net/json_encrypt_util.h"
#include "platform/base/cipher.h"
#include "platform/base/frame.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "server/database.h"
#include "server/features.h"
#include "server/features/account.h"
#include "server/listener.h"

namespace server {
namespace {

using Astrolith::JsonEncryptUtil;

constexpr double kTickSeconds = 1;

/// All 64 bits of the dice's state, so that the draws cannot be found by trying every seed.
uint64_t RandomSeed() {
    const Bytes bytes = RandomBytes(sizeof(uint64_t));
    uint64_t seed = 0;
    std::memcpy(&seed, bytes.data(), sizeof seed);
    return seed;
}

double SystemTime() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string DatabasePath(const std::string& dataFolder) {
    return dataFolder.empty() ? "" : dataFolder + "/accounts.sqlite";
}

/// Held on a file in the data folder while the server runs. SQLite would let two servers share the accounts,
/// and each would then hand out what the other has already paid. The system lets go of it when the process
/// ends. The file names the program that holds it, so that one turned away can say which.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        if (folder.empty()) return;
        MakeFolders(folder);
        const std::string path = folder + "/server.lock";
        descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor_ < 0)
            throw std::runtime_error(Format("{0} cannot be opened: {1}", path, std::strerror(errno)));
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            const std::string holder = Trim(ReadFile(path).value_or(""));
            close(descriptor_);
            throw DataFolderInUse(Format("{0} is in use by another server{1}", folder,
                                         holder.empty() ? "" : ", that of " + holder),
                                  holder);
        }
        const std::string holder = Format("{0} (process {1})\n", ProgramName(), getpid());
        // Only a word to the next comer: the lock holds whether or not it is written.
        if (ftruncate(descriptor_, 0) != 0 || write(descriptor_, holder.data(), holder.size()) < 0) return;
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    static std::string ProgramName() {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
        return program.empty() ? "a program" : program;
    }

    int descriptor_ = -1;
};

std::string MessageText(std::string_view type, Json data, std::string_view error = "") {
    return Json(Json::Members{{"data", std::move(data)}, {"err", error}, {"type", type}}).Dump();
}

/// The clock it is given, shifted so that it never goes back. A driven game runs ahead of real time, and the
/// next start would otherwise find every cool-down lying far in the future.
class ForwardClock {
public:
    ForwardClock(Delegate<double()> source, double notBefore)
        : source_(std::move(source)), latest_(notBefore) {}

    double Now() {
        const double reading = source_ ? source_() : SystemTime();
        shift_ = std::max(shift_, latest_ - reading);
        return latest_ = std::max(latest_, reading + shift_);
    }

private:
    Delegate<double()> source_;
    double latest_;
    double shift_ = 0;
};

/// The accounts opened from each remote address within the last hour. Each account takes room on the disk and
/// anybody may open them, so one address opens only a few; this machine's own peers, such as tests, any
/// number.
class AccountOpenings {
public:
    bool Allow(const std::string& address, double now) {
        while (!opened_.empty() && opened_.front().first <= now - kHour) {
            const auto count = counts_.find(opened_.front().second);
            if (--count->second == 0) counts_.erase(count);
            opened_.pop_front();
        }
        const auto count = counts_.find(address);
        return IsOwnMachine(address) || count == counts_.end() || count->second < kMostPerHour;
    }

    void Add(const std::string& address, double now) {
        if (IsOwnMachine(address)) return;
        opened_.emplace_back(now, address);
        ++counts_[address];
    }

private:
    static constexpr int kMostPerHour = 10;
    static constexpr double kHour = 60 * 60;

    /// Oldest first.
    std::deque<std::pair<double, std::string>> opened_;
    std::map<std::string, int> counts_;
};

}  // namespace

/// Turns frames into transactions, and their results into frames.
class LocalServer::Core final : private Listener::Receiver {
public:
    explicit Core(Options options)
        : aesKey_(Settings::Get().Text("aes_key")),
          aesIv_(Settings::Get().Text("aes_iv")),
          keepsJournal_(options.keepsJournal),
          folderLock_(options.dataFolder),
          unopened_(std::move(options)),
          listener(unopened_->address, unopened_->port, unopened_->strangerSeconds, *this) {
        if (!unopened_->opensLater) Open();
    }

    void Open() {
        if (!unopened_) return;
        try {
            // The system's generator takes milliseconds to set up, which the window's first frame does not
            // wait for.
            dice_.emplace(unopened_->seed ? *unopened_->seed : RandomSeed());
            data_.emplace(unopened_->assetsFolder, aesKey_, aesIv_, unopened_->checkTables);
            database_.emplace(DatabasePath(unopened_->dataFolder));
            clock_.emplace(unopened_->clock, World::LastChangeTime(*database_));
            // Their referral codes must be taken before a real player can draw or enter one.
            Transact([](World& world) { world.SimulatedPlayers(); });
        } catch (...) {
            clock_.reset();
            database_.reset();
            data_.reset();
            dice_.reset();
            throw;
        }
        unopened_.reset();
    }

    void Poll() {
        // Until it is open, its peers wait in the queue of the socket.
        if (faults.isStalled || unopened_) return;
        if (std::exchange(refusesWrites_, faults.refusesWrites) != faults.refusesWrites)
            database_->TakeChanges(!faults.refusesWrites);
        Tick();
        SendDue();
        listener.Poll();
    }

    /// Runs `body` in a transaction and queues what it pushes. What it throws undoes it and is passed on.
    void Transact(const std::function<void(World&)>& body, const std::string& host = "", double delay = 0) {
        if (!database_) throw std::logic_error("the local server has not opened its accounts");
        const double now = clock_->Now();
        World world({*database_, features_, *data_, *dice_, online_}, TruncateToInt(now),
                    host.empty() ? listener.Host() : host);
        body(world);
        for (Outgoing& push : world.Commit()) pushes_.emplace(now + delay + push.delay, std::move(push));
    }

    void Send(ConnectionId id, std::string_view text) {
        const std::string sent = faults.tamper ? faults.tamper(text) : std::string(text);
        if (sent.empty() && faults.tamper) return;
        listener.Send(id, JsonEncryptUtil::BuildFrame("", sent, aesKey_, aesIv_));
    }

private:
    struct Session {
        std::string host;
        /// The peer's, from `Listener::RemoteAddress`; see `IsOwnMachine`.
        std::string remoteAddress;
        /// Empty until the login.
        std::string uid;
        bool hasSentUnreadable = false;
        /// By name, what came before the login and is handled after it.
        std::map<std::string, Json> early;
    };

    bool OnOpened(ConnectionId id, std::string_view host) override {
        if (faults.refusesConnections) return false;
        sessions[id] = {.host = std::string(host), .remoteAddress = listener.RemoteAddress(id)};
        return true;
    }

    void OnClosed(ConnectionId id) override {
        const auto session = sessions.find(id);
        if (session == sessions.end()) return;
        SetUid(id, session->second, "");
        sessions.erase(session);
    }

    /// Keeps `online_` up to date, so that no transaction has to gather it.
    void SetUid(ConnectionId id, Session& session, std::string uid) {
        if (!session.uid.empty()) {
            const auto online = online_.find(session.uid);
            online->second.erase(id);
            if (online->second.empty()) online_.erase(online);
        }
        session.uid = std::move(uid);
        if (!session.uid.empty()) online_[session.uid].insert(id);
    }

    void OnMessage(ConnectionId id, const Bytes& frame) override {
        const auto session = sessions.find(id);
        if (session == sessions.end()) return;
        const Json request = ReadFrame(frame);
        if (request.IsNull() && !std::exchange(session->second.hasSentUnreadable, true)) {
            Log::Warning(
                Format("LocalServer: a frame from connection {0} cannot be read, and later ones are not "
                       "reported; a client needs the server's key",
                       id));
        }
        if (!request["type"].IsString()) return;
        if (keepsJournal_) journal.requests.push_back(request);
        const std::string& name = request["type"].AsString();
        // Whoever has sent a login stays, whatever the answer.
        if (name == C2S_reg_login::kName) listener.Admit(id);
        if (faults.isSilent) return;

        const ReplyFault fault = TakeFault(name);
        std::string reply = Answer(id, session->second, name, request["data"], fault);
        if (!fault.replacement.empty()) reply = fault.replacement;
        if (!reply.empty() && !fault.isDropped) {
            replies_.emplace(clock_->Now() + fault.delay, std::pair(id, std::move(reply)));
        }
        SendDue();
    }

    HttpReply OnGet(std::string_view path) override {
        if (keepsJournal_) journal.downloads.emplace_back(path);
        if (faults.failingDownloads > 0) {
            --faults.failingDownloads;
            return {.status = 500};
        }
        if (path == Format("/tables/{0}.json", faults.tableVersion.value_or(GameData::kTableVersion))) {
            return {.status = 200, .body = BytesOf(faults.tableFile.value_or(data_->tableFile))};
        }
        for (const SimulatedProfile& profile : data_->simulatedProfiles) {
            const std::string head = "/heads/" + profile.head + ".png";
            if (path != head) continue;
            if (const auto picture = ReadFile(data_->assetsFolder + "/server" + head)) {
                return {.status = 200, .contentType = "image/png", .body = BytesOf(*picture)};
            }
        }
        return {.status = 404};
    }

    /// Null for a frame that is not ours.
    Json ReadFrame(const Bytes& frame) const {
        try {
            return Json::Parse(JsonEncryptUtil::Decrypt(frame, aesKey_, aesIv_));
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    ReplyFault TakeFault(const std::string& request) {
        const auto found = std::ranges::find(faults.replies, request, &ReplyFault::request);
        if (found == faults.replies.end()) return {};
        const ReplyFault fault = *found;
        if (--found->times <= 0) faults.replies.erase(found);
        return fault;
    }

    /// The text of the reply, or nothing for a request that has none.
    std::string Answer(ConnectionId id, Session& session, const std::string& name, const Json& data,
                       const ReplyFault& fault) {
        const bool isLogin = name == C2S_reg_login::kName;
        const Features::Route* route = features_.routes.Find(name);
        if (!isLogin && !route) return MessageText(S2C_except::kName, nullptr, "UNKNOWN REQUEST");

        Json reply;
        std::string error;
        try {
            if (!fault.error.empty()) throw Refusal(fault.error);
            if (isLogin) return AnswerLogin(id, session, ReadRequest<C2S_reg_login_data>(data), fault.delay);
            if (session.uid.empty() && route->mayPrecedeLogin) {
                session.early[name] = data;
                return "";
            }
            Require(!session.uid.empty(), "NOT LOGGED IN");
            Transact(
                [&](World& world) {
                    reply = route->handle({world, session.uid}, data);
                },
                session.host, fault.delay);
        } catch (const Refusal& refusal) {
            error = refusal.what();
        } catch (const std::exception& failure) {
            ReportFailure("LocalServer: " + name, failure);
            error = "SERVER ERROR";
        }
        const std::string replyName = isLogin ? S2C_reg_login::kName : route->replyName;
        return replyName.empty() ? "" : MessageText(replyName, error.empty() ? reply : Json(), error);
    }

    std::string AnswerLogin(ConnectionId id, Session& session, const C2S_reg_login_data& request,
                            double delay) {
        S2C_reg_login_data reply;
        const char* error = "";
        if (const std::optional<double> wait = std::exchange(faults.mustDelay, std::nullopt)) {
            reply.must_delay = *wait;
            error = "RELOGIN MUST DELAY";
        } else if (faults.update && faults.update->must) {
            error = "MUST UPDATE";
        } else {
            const double now = clock_->Now();
            const auto logIn = [&](World& world) {
                reply = LogIn(world, request, accountOpenings_.Allow(session.remoteAddress, now));
                if (faults.tableVersion) reply.game_settings_url = TableUrl(world, *faults.tableVersion);
            };
            Transact(logIn, session.host, delay);
            if (reply.login_cnt == 1) accountOpenings_.Add(session.remoteAddress, now);
            SetUid(id, session, lastUid = reply.uid);
            HandleEarly(session);
        }
        if (const auto& offer = faults.update) {
            reply.update = Make<Update>(Update{.must = offer->must,
                                               .ver = offer->ver,
                                               .pg = request.pg,
                                               .log = offer->log,
                                               .url = offer->url});
        }
        return MessageText(S2C_reg_login::kName, ToJson(reply), error);
    }

    void HandleEarly(Session& session) {
        for (const auto& request : std::exchange(session.early, {})) {
            // Named, since a lambda cannot capture a structured binding in every compiler.
            const std::string& name = request.first;
            try {
                Transact(
                    [&](World& world) {
                        features_.routes.Find(name)->handle({world, session.uid}, request.second);
                    },
                    session.host);
            } catch (const Refusal&) {
                // It has no reply to carry the refusal, and changed nothing.
            } catch (const std::exception&) {
                LogCurrentException("LocalServer: " + name);
            }
        }
    }

    void Tick() {
        const double now = clock_->Now();
        if (now < nextTick_) return;
        nextTick_ = now + kTickSeconds;
        for (const auto onTick : features_.onTick) {
            try {
                Transact(onTick);
            } catch (const std::exception& failure) {
                ReportFailure("LocalServer: tick", failure);
            }
        }
    }

    /// A failure of the database, such as a full disk, fails every request and tick alike: it is logged once,
    /// and again when it changes or after a minute. Nothing is lost, since the transaction is undone.
    void ReportFailure(const std::string& where, const std::exception& failure) {
        if (failures_.IsDue(failure.what(), SteadySeconds())) LogCurrentException(where);
    }

    static double SteadySeconds() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    /// Replies go first, so that what a request pushes follows its reply.
    void SendDue() {
        const double now = clock_->Now();
        while (!replies_.empty() && replies_.begin()->first <= now) {
            const auto [id, text] = std::move(replies_.extract(replies_.begin()).mapped());
            Send(id, text);
        }
        while (!pushes_.empty() && pushes_.begin()->first <= now) {
            const Outgoing push = std::move(pushes_.extract(pushes_.begin()).mapped());
            Guarded("LocalServer: push", [&] { Deliver(push); });
        }
    }

    void Deliver(const Outgoing& push) {
        const auto deliver = [&](const std::set<ConnectionId>& connections) {
            for (const ConnectionId id : connections) {
                Send(id, push.text.empty() ? InfoText(sessions.at(id), push.blocks) : push.text);
            }
        };
        if (push.uid.empty()) {
            for (const auto& [uid, connections] : online_) deliver(connections);
        } else if (const auto online = online_.find(push.uid); online != online_.end()) {
            deliver(online->second);
        }
    }

    std::string InfoText(const Session& session, const std::vector<std::string>& blocks) {
        Json info;
        Transact(
            [&](World& world) {
                info = ToJson(features_.InfoOf({world, session.uid}, blocks));
            },
            session.host);
        return MessageText(S2C_info::kName, std::move(info));
    }

    const std::string aesKey_;
    const std::string aesIv_;
    const bool keepsJournal_;
    const FolderLock folderLock_;
    const Features features_;
    /// What `Open` reads from, until it has.
    std::optional<Options> unopened_;
    /// From `Open` on.
    std::optional<Dice> dice_;
    std::optional<const GameData> data_;
    std::optional<Database> database_;
    std::optional<ForwardClock> clock_;
    AccountOpenings accountOpenings_;
    double nextTick_ = 0;
    /// Both by the time they are due; equal times keep their order.
    std::multimap<double, std::pair<ConnectionId, std::string>> replies_;
    std::multimap<double, Outgoing> pushes_;
    RepeatFilter failures_;
    bool refusesWrites_ = false;
    OnlineUids online_;

public:
    void CloseConnections() {
        for (const auto& [id, session] : std::exchange(sessions, {})) listener.Close(id);
        online_.clear();
    }

    Faults faults;
    Journal journal;
    std::map<ConnectionId, Session> sessions;
    std::string lastUid;
    Listener listener;
};

std::vector<Json> Journal::DataOf(std::string_view name) const {
    std::vector<Json> found;
    for (const Json& request : requests) {
        if (request["type"] == Json(name)) found.push_back(request["data"]);
    }
    return found;
}

LocalServer::LocalServer(Options options) : core_(std::make_unique<Core>(std::move(options))) {}

void LocalServer::Open() {
    core_->Open();
}

LocalServer::~LocalServer() = default;

uint16_t LocalServer::Port() const {
    return core_->listener.Port();
}

std::string LocalServer::Url() const {
    return "ws://" + core_->listener.Host() + "/crypts/";
}

bool LocalServer::IsLoopbackOnly() const {
    return core_->listener.IsLoopbackOnly();
}

void LocalServer::Poll() {
    core_->Poll();
}

void LocalServer::Wait(double seconds) {
    core_->listener.Wait(seconds);
}

Faults& LocalServer::GetFaults() {
    return core_->faults;
}

Journal& LocalServer::GetJournal() {
    return core_->journal;
}

void LocalServer::PushText(std::string_view text) {
    for (const auto& [id, session] : core_->sessions) core_->Send(id, text);
}

void LocalServer::PushFrame(const Bytes& frame) {
    for (const auto& [id, session] : core_->sessions) core_->listener.Send(id, frame);
}

void LocalServer::CloseConnections() {
    core_->CloseConnections();
}

size_t LocalServer::ConnectionCount() const {
    return core_->sessions.size();
}

void LocalServer::Edit(const std::function<void(World&)>& edit) {
    core_->Transact(edit);
}

void LocalServer::EditPlayer(const std::function<void(Player)>& edit) {
    Edit([&](World& world) { edit(world.FindPlayer(core_->lastUid).value()); });
}

}  // namespace server
