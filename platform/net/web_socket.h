#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/files.h"
#include "platform/net/network.h"

namespace platform {

/// A WebSocket client for one connection. An opened socket ends with exactly one `onClosed` or one
/// `onError`, and lives until then even if nobody holds it. What a handler throws is logged.
class WebSocket : public NetworkTask {
public:
    /// The close code of a close that named none.
    static constexpr std::uint16_t kNoStatus = 1005;
    /// The close code when the peer never finished the closing handshake.
    static constexpr std::uint16_t kAbnormal = 1006;

    /// For all sockets: the seconds allowed for reaching the host, and then for its answer to the upgrade.
    static void SetTimeouts(double connectSeconds, double requestSeconds);

    /// Both throw std::invalid_argument unless `url` reads "ws://host[:port][/path]".
    static void CheckAddress(const std::string& url);
    explicit WebSocket(const std::string& url);
    ~WebSocket() override;

    void Open();
    /// Queues one binary message. Throws when the socket is not open or the message is too large.
    void Send(Bytes message);
    /// A socket that is still opening ends at once, with `onClosed` inside this call; an open one
    /// sends what is queued and starts the closing handshake.
    void Close();

    Event<> onOpen;
    Event<std::uint16_t, const std::string&> onClosed;
    /// Text messages are ignored.
    Event<const Bytes&> onBinary;
    /// The opening failed or the connection broke; carries the system's text, which may be empty.
    Event<const std::string&> onError;
    /// Follows `onError`, and says which step failed.
    Event<const std::string&> onErrorDescription;
    /// Precedes `onError` when the server answered the upgrade with this HTTP status, as a server does at a
    /// path where it has no WebSocket.
    Event<unsigned> onUpgradeRefused;

private:
    class Connection;

    void Pump() override;
    void OnTimeout() override;
    void OnQuit() override;

    std::unique_ptr<Connection> connection_;
};

}  // namespace platform
