#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "server/faults.h"

namespace server {

class Player;
class World;

/// Another server keeps its accounts in the folder.
struct DataFolderInUse : std::runtime_error {
    DataFolderInUse(const std::string& what, std::string holder)
        : std::runtime_error(what), holder(std::move(holder)) {}

    /// The program whose server holds it and its process, such as "pelmora-server (process 12)"; empty when
    /// it is not known.
    std::string holder;
};

/// A stand-in for the game server: the client's protocol over WebSocket, and the table file and head pictures
/// over HTTP, on one port. It has no thread; everything happens inside Poll. server/README.md shows how to
/// add to it.
class LocalServer {
public:
    struct Options {
        /// An IP address or a host name.
        std::string address = "127.0.0.1";
        /// 0 takes any free port.
        uint16_t port = 0;
        /// Where the accounts are kept, by one server at a time. Empty keeps them in memory.
        std::string dataFolder;
        /// The built assets, whose tables are enciphered with the settings' keys.
        std::string assetsFolder = platform::InstallFolder() + "assets";
        /// Unix seconds. Empty reads the system's clock.
        platform::Delegate<double()> clock;
        /// Of the prizes. Empty takes a random one.
        std::optional<uint64_t> seed;
        bool keepsJournal = false;
        /// How long a connection may go without sending a login, in real seconds.
        double strangerSeconds = 15;
        /// Throws a `JsonError` for a table file that the client could not read. The client's tables are not
        /// the server's to know, so the program that runs it gives this; empty checks nothing.
        std::function<void(const platform::Json&)> checkTables;
        /// Leaves reading the assets and the accounts to `Open`, for a program that has other things to do
        /// first; its peers wait until then.
        bool opensLater = false;
    };

    /// Listens at once. Throws when the address, the data folder, the assets or the settings cannot be used;
    /// with `opensLater`, only the address and the data folder's lock are tried here, and the rest in `Open`.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// Reads the assets and the accounts, unless it has. Throws as the constructor would; a later call tries
    /// again.
    void Open();

    uint16_t Port() const;
    /// The "ws://" address for clients.
    std::string Url() const;
    /// False when other machines can connect, and read and replay what its players send.
    bool IsLoopbackOnly() const;

    /// Does the work that is ready, without blocking; of a flood, only a share.
    void Poll();
    /// Sleeps until a peer has something for Poll, or that many seconds at most.
    void Wait(double seconds);

    // For tests.

    Faults& GetFaults();
    /// Empty unless the options ask for it.
    Journal& GetJournal();
    /// Sends any text, framed and enciphered, to every connection.
    void PushText(std::string_view text);
    /// Sends any bytes as they are.
    void PushFrame(const platform::Bytes& frame);
    /// Cuts every connection, as a dying server would.
    void CloseConnections();
    size_t ConnectionCount() const;

    /// Reads or changes anything, in one transaction.
    void Edit(const std::function<void(World&)>& edit);
    /// Likewise for the player who logged in last.
    void EditPlayer(const std::function<void(Player)>& edit);

private:
    class Core;
    std::unique_ptr<Core> core_;
};

}  // namespace server
