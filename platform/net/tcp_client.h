#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// A socket operation failed; the message is the system's reason.
class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A send-only IPv4 TCP connection that never blocks. Its owner polls it, usually once a frame.
class TcpClient {
public:
    /// Starts connecting to a numeric address. Throws SocketError when that cannot even begin.
    TcpClient(const std::string& address, int port);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    /// False while the connection is still being made. Throws SocketError when it was refused.
    bool PollConnected();
    /// Whether the peer has closed or reset the connection. Whatever it sent is discarded.
    bool PeerHasLeft();
    /// Hands over as many bytes as the system takes right now and returns their count. Throws SocketError.
    std::size_t Send(std::string_view bytes);

private:
    int socket_ = -1;
};

}  // namespace platform
