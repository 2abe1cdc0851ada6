#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/protocol/account_records.h"
#include "server/game_data.h"

namespace server {

class Database;
class Features;
class World;

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// Who is logged in: each uid with the connections that logged in as it.
using OnlineUids = std::map<std::string, std::set<std::uint64_t>>;

/// Ends a request with this text as the reply's `err`. Nothing that the request changed or pushed is kept.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* error) {
    if (!condition) throw Refusal(error);
}

/// The source of every prize: the same seed gives the same game.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    /// From 0 up to, but without, 1.
    double Unit();
    /// Both ends included.
    int Between(int min, int max);
    bool Chance(double probability) { return Unit() < probability; }

    template <class List>
    const auto& Pick(const List& items) {
        return items.at(Between(0, static_cast<int>(items.size()) - 1));
    }

private:
    uint64_t state_;
};

/// Whether other players' games may fetch this head picture: empty for the default head, or an address under
/// the game's own asset host.
bool IsAllowedHead(std::string_view url);

/// What every account has, whatever features it uses.
struct Account {
    static constexpr const char* kRecord = "account";

    int credit = 0;
    double USD = 0;
    bool gifts_switch = false;
    std::string country;
    int reg_time = 0;
    int last_login_time = 0;
    int login_cnt = 0;
    int login_days = 0;
    Personal personal;
    /// A simulated player's picture; empty for a real player.
    std::string head;

    RECORD_FIELDS(Account, credit, USD, gifts_switch, country, reg_time, last_login_time, login_cnt,
                  login_days, personal, head)
};

/// A message that leaves once its transaction is committed.
struct Outgoing {
    /// Empty for everyone who is logged in.
    std::string uid;
    /// Seconds of the game's clock.
    double delay = 0;
    /// The message's JSON, or empty for an `S2C_info` with these blocks, read when it leaves.
    std::string text;
    std::vector<std::string> blocks;
};

/// A handle to one account inside a transaction. Pass it by value, and never keep it.
class Player {
public:
    Player(World& world, std::string uid) : world(world), uid(std::move(uid)) {}

    /// This player's record of type T, which names itself with a static `kRecord`. It starts as `T{}`, and
    /// what is changed in it is saved with the transaction.
    template <class T>
    T& State() const;

    /// The player's public identity.
    std::string InviteCode() const;
    /// The nickname, cut to 64 characters, or else the referral code.
    std::string Name() const;
    /// Empty for the default head. It may hold this run's port, so it is not for storing. One stored before
    /// `IsAllowedHead` was asked is not given.
    std::string HeadUrl() const;
    bool IsSimulated() const { return !State<Account>().head.empty(); }

    void GrantCredit(int diamonds) const;
    void GrantCash(double dollars) const;
    /// Pays a prize that the client shows in a pop-up and flies to its bar, and sends the balance after the
    /// reply. Every prize is paid so: the client holds its bar from the pop-up until the fly-in lands, and
    /// then shows the new balance once. No delay would do, as a pop-up waits for its player.
    void GrantPrize(int diamonds) const;
    void GrantCashPrize(double dollars) const;
    /// Both refuse an amount that is negative or beyond the balance.
    void SpendCredit(int diamonds) const;
    void SpendCash(double dollars) const;

    /// Sends a message after the reply, or `delay` seconds later, if the player is then connected.
    template <class Message>
    void Push(typename Message::Data data, double delay = 0) const;
    /// Likewise an `S2C_info` with these blocks as they stand when it leaves. Blocks that leave at the same
    /// time go in one message.
    void PushInfo(std::vector<std::string> blocks, double delay = 0) const;

    World& world;
    /// Whoever knows it can log in as this player: never send it to another one.
    const std::string uid;
};

/// All the server's state during one transaction, which is one request or one tick.
class World {
public:
    /// What outlives the transactions.
    struct Services {
        Database& database;
        const Features& features;
        const GameData& data;
        Dice& dice;
        const OnlineUids& online;
    };

    /// Begins the transaction. `host` is the "name:port" of our own addresses.
    World(Services services, int now, std::string host);
    World(const World&) = delete;
    /// Rolls back unless committed.
    ~World();

    /// Saves the changed records, and returns what may now be sent.
    std::vector<Outgoing> Commit();
    /// When a transaction last changed anything, or 0.
    static int LastChangeTime(Database& database);

    /// Days since 1970, in UTC.
    int Today() const { return now / kSecondsPerDay; }
    /// The address of one of this server's downloads.
    std::string Url(std::string_view path) const;

    /// The one record of type T that belongs to no player; otherwise like Player::State.
    template <class T>
    T& Shared() {
        return Record<T>("");
    }

    /// Opens an account with the starting balance. An empty code has one drawn.
    Player AddPlayer(const std::string& uid, const std::string& inviteCode = {});
    std::optional<Player> FindPlayer(const std::string& uid);
    std::optional<Player> FindPlayerByInviteCode(std::string_view code);
    /// Oldest first, simulated ones included.
    std::vector<Player> AllPlayers();
    /// By uid.
    std::vector<Player> OnlinePlayers();
    /// Up to `most` of them, beginning after `uid` and going round: a tick that visits a share of them at a
    /// time costs the same however many are logged in.
    std::vector<Player> OnlinePlayersAfter(const std::string& uid, size_t most);
    bool IsAnyoneOnline() const { return !online_.empty(); }
    /// The players who give the game life. They have ordinary accounts, but nobody can log in as them.
    std::vector<Player> SimulatedPlayers();

    template <class Message>
    void PushToAll(typename Message::Data data, double delay = 0) {
        Push<Message>("", std::move(data), delay);
    }

    const Features& features;
    const GameData& data;
    Dice& dice;
    /// Unix seconds. It never goes back, not even over a restart.
    const int now;

private:
    friend class Player;

    struct Loaded {
        std::shared_ptr<void> record;
        Json (*write)(const void* record) = nullptr;
        Json asLoaded;
    };

    template <class T>
    T& Record(const std::string& owner) {
        Loaded& loaded = records_[{owner, T::kRecord}];
        if (!loaded.record) {
            const std::optional<Json> stored = ReadRecord(owner, T::kRecord);
            loaded.record = std::make_shared<T>(stored ? FromJson<T>(*stored) : T{});
            loaded.write = [](const void* record) { return ToJson(*static_cast<const T*>(record)); };
            loaded.asLoaded = loaded.write(loaded.record.get());
        }
        return *static_cast<T*>(loaded.record.get());
    }

    template <class Message>
    void Push(const std::string& uid, typename Message::Data content, double delay) {
        Message message;
        message.data = Make<typename Message::Data>(std::move(content));
        outgoing_.push_back({.uid = uid, .delay = delay, .text = ToJson(message).Dump()});
    }

    std::optional<Json> ReadRecord(const std::string& owner, const char* name);
    std::vector<Player> PlayersOf(const std::vector<std::string>& uids);
    std::string DrawInviteCode();

    Database& database_;
    const std::string host_;
    const OnlineUids& online_;
    /// By owner and name.
    std::map<std::pair<std::string, std::string>, Loaded> records_;
    std::vector<Outgoing> outgoing_;
    bool isCommitted_ = false;
};

template <class T>
T& Player::State() const {
    return world.Record<T>(uid);
}

template <class Message>
void Player::Push(typename Message::Data data, double delay) const {
    world.Push<Message>(uid, std::move(data), delay);
}

}  // namespace server
