/*
 * Sends bytes over a non-blocking IPv4 socket. The constructor only starts the connection,
 * PollConnected tells when it stands, and after that Send and PeerHasLeft make one system call
 * each, treating "not now" as no progress instead of an error.
 */
#include "platform/net/tcp_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

bool ShouldRetry(int error) {
    return error == EAGAIN || error == EINTR;
}

}  // namespace

TcpClient::TcpClient(const std::string& address, int port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    // The cast above may have wrapped, as 65537 does to 1, but the range check throws before the
    // address is used.
    if (port < 1 || port > UINT16_MAX || inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) {
        throw SocketError("invalid address " + address + ":" + std::to_string(port));
    }

    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) throw SocketError(std::strerror(errno));
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    if (connect(socket_, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 &&
        errno != EINPROGRESS) {
        // Saved because close may overwrite errno. The close is needed here, as the destructor
        // does not run after a throwing constructor.
        const int error = errno;
        close(socket_);
        throw SocketError(std::strerror(error));
    }
}

TcpClient::~TcpClient() {
    shutdown(socket_, SHUT_RDWR);
    close(socket_);
}

bool TcpClient::PollConnected() {
    pollfd request{.fd = socket_, .events = POLLOUT, .revents = 0};
    // A refused connection makes the socket writable too, so only SO_ERROR below tells success
    // from failure.
    if (poll(&request, 1, 0) <= 0) return false;

    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error != 0) throw SocketError(std::strerror(error));
    return true;
}

bool TcpClient::PeerHasLeft() {
    char discarded[4096];
    // One call takes at most 4096 bytes, so a close behind 10000 unread bytes shows on the fourth
    // call at the earliest.
    const ssize_t count = recv(socket_, discarded, sizeof discarded, 0);
    return count == 0 || (count < 0 && !ShouldRetry(errno));
}

std::size_t TcpClient::Send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE, which by default
    // ends the process.
    const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) return static_cast<std::size_t>(count);
    // Nothing was taken; the caller still has the bytes and can offer them again.
    if (ShouldRetry(errno)) return 0;
    throw SocketError(std::strerror(errno));
}

}  // namespace platform
