#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/files.h"

namespace server {

using ConnectionId = std::uint64_t;

/// Whether a peer at this remote address, as `Listener::RemoteAddress` gives it, is this machine's own
/// default: a program here that connects to any loopback address comes from 127.0.0.1 or ::1 unless it binds
/// another. Such peers are many only in tests and trials, so no limit per address applies to them.
bool IsOwnMachine(std::string_view remoteAddress);

/// Whether an IP address, as text, is one of this machine's loopback addresses, which no other machine
/// reaches.
bool IsLoopback(std::string_view address);

struct HttpReply {
    int status = 404;
    std::string contentType = "text/plain";
    platform::Bytes body;
};

/// WebSocket connections on "/crypts/" and HTTP downloads on one port. It has no thread of its own:
/// the receiver is only ever called from Poll or Wait.
class Listener {
public:
    class Receiver {
    public:
        /// `host` is the "name:port" by which the peer reached us. False turns the connection away.
        virtual bool OnOpened(ConnectionId id, std::string_view host) = 0;
        virtual void OnMessage(ConnectionId id, const platform::Bytes& message) = 0;
        virtual void OnClosed(ConnectionId id) = 0;
        virtual HttpReply OnGet(std::string_view path) = 0;

    protected:
        ~Receiver() = default;
    };

    /// `address` is an IP address, or a host name whose first address is taken. Port 0 takes any free one.
    /// A stranger is closed after `strangerSeconds` of real time. Throws when the address cannot be listened
    /// on.
    Listener(const std::string& address, std::uint16_t port, double strangerSeconds, Receiver& receiver);
    ~Listener();

    std::uint16_t Port() const;
    /// "address:port", with the loopback address in place of a wildcard.
    std::string Host() const;
    /// False when other machines can connect.
    bool IsLoopbackOnly() const;

    /// Does the work that is ready, without blocking; of a flood, only a share.
    void Poll();
    /// Sleeps until there is work or the time is up.
    void Wait(double seconds);

    /// Until a connection is admitted it is a stranger. Strangers are few: while there are too many,
    /// newcomers are turned away before their upgrade, and a stranger is closed after a while. Newcomers are
    /// also turned away, with a line in the log, when few descriptors are left or when their address, unless
    /// it `IsOwnMachine`, has many connections or strangers already.
    void Admit(ConnectionId id);

    /// The peer's IP address, "203.0.113.5" or "2001:db8::5" (an IPv4 one mapped into IPv6 as IPv4), or
    /// empty for a connection that is gone.
    std::string RemoteAddress(ConnectionId id) const;

    /// Both do nothing for a connection that is gone.
    void Send(ConnectionId id, platform::Bytes message);
    void Close(ConnectionId id);

private:
    class Connection;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace server
