/*
 * Plays the far end of a TCP connection over non-blocking sockets. Waiting for the client means
 * running engine frames from inside these methods instead of blocking. The accepting methods drop
 * the previous client, then alternate frames with polls while bytes collect in `received_`.
 * `Write` and `ReadFrame` work on the client accepted last, so an accepting call has to come
 * before them.
 */
#include "tests/support/loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/base/cipher.h"
#include "platform/engine/engine.h"

namespace {

/// A client on the loopback interface has no reason to need more.
constexpr int kMaxFramesToConnect = 4;

void RunFrame() {
    platform::Engine::Get().RunFrame(1.0 / 30, false);
}

// Resetting to -1 makes a second call harmless, which matters because hanging up happens on each
// accept, after a response and again in the destructor.
void CloseDescriptor(int& descriptor) {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

// The client's key is 16 bytes in Base64, hence 24 characters. The handshake answer is the Base64
// of the SHA-1 over that key followed by the protocol's fixed GUID.
std::string AcceptKeyFor(const std::string& request) {
    const std::string header = "Sec-WebSocket-Key: ";
    const std::string key =
        request.substr(request.find(header) + header.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    platform::Bytes digest(SHA_DIGEST_LENGTH);
    SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
    return platform::EncodeBase64(digest);
}

}  // namespace

// The port is left at zero, so the system picks a free one and `getsockname` reads it back into
// `address`.
LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    HangUp();
    StopListening();
}

std::string LoopbackPeer::Url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns everything received so far, including bytes after `end`, and leaves the buffer empty for
// `ReadFrame`.
std::string LoopbackPeer::AcceptUntil(std::string_view end) {
    HangUp();
    for (int frame = 0; frame < kMaxFramesToConnect; ++frame) {
        RunFrame();
        if (client_ < 0) client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
        ReadAvailable();
        if (received_.find(end) == std::string::npos) continue;
        const int on = 1;
        // Without this, a small write could be held back until an earlier one is acknowledged, and
        // pieces sent separately would come late or merged.
        setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return std::exchange(received_, {});
    }
    return {};
}

std::string LoopbackPeer::AcceptWebSocket() {
    const std::string request = AcceptRequest();
    if (request.empty()) throw std::runtime_error("no WebSocket client came");
    Write(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: "
        "Upgrade\r\nSec-WebSocket-Accept: " +
        AcceptKeyFor(request) + "\r\n\r\n");
    RunFrame();
    return request;
}

std::string LoopbackPeer::Respond(const std::string& status, const std::string& body) {
    const std::string request = AcceptRequest();
    Write("HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n" + body);
    // The response carries no length, so the closing of the connection marks the end of the body;
    // it has to happen before the client's next frame.
    HangUp();
    RunFrame();
    return request;
}

void LoopbackPeer::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL, a client that has gone yields an error, which ends the loop quietly,
        // instead of a SIGPIPE that would kill the test process.
        const ssize_t sent = send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        else if (errno == EAGAIN)
            platform::Engine::Get().RunFrame(0, false);
        else
            return;
    }
}

void LoopbackPeer::WriteFrame(Frame kind, const std::string& payload) {
    const std::size_t size = payload.size();
    // Up to 125 the length sits in the second byte itself; 126 and 127 there announce two or eight
    // further bytes. The mask bit stays clear, as frames from a server are unmasked.
    const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    std::string header{static_cast<char>(kind), static_cast<char>(lengthBytes == 0   ? size
                                                                  : lengthBytes == 2 ? 126
                                                                                     : 127)};
    // Highest byte first: a size of 300 gives 126, then 1 and 44.
    for (int byte = lengthBytes - 1; byte >= 0; --byte) header += static_cast<char>(size >> (8 * byte));
    Write(header + payload);
}

LoopbackPeer::Message LoopbackPeer::ReadFrame() {
    RunFrame();
    ReadAvailable();
    if (received_.empty()) return {};
    const auto byteAt = [this](std::size_t index) { return static_cast<std::uint8_t>(received_.at(index)); };

    // Reads the short and the two-byte length form. For 300 bytes, 1 * 256 + 44 gives the size,
    // the four mask bytes start at index 4 and the payload at 8. An incomplete frame makes `at`
    // throw.
    const bool isLong = (byteAt(1) & 0x7F) == 126;
    const std::size_t size = isLong ? byteAt(2) * 256 + byteAt(3) : byteAt(1) & 0x7F;
    const std::size_t mask = isLong ? 4 : 2;
    Message message{.kind = byteAt(0)};
    for (std::size_t i = 0; i < size; ++i)
        message.payload += static_cast<char>(byteAt(mask + 4 + i) ^ byteAt(mask + i % 4));
    // Only this frame is removed; later ones that arrived with it wait for the next call.
    received_.erase(0, mask + 4 + size);
    return message;
}

void LoopbackPeer::HangUp() {
    ReadAvailable();  // unread bytes would turn the close into a reset
    CloseDescriptor(client_);
    received_.clear();
}

void LoopbackPeer::StopListening() {
    CloseDescriptor(listener_);
}

void LoopbackPeer::ReadAvailable() {
    char chunk[4096];
    for (ssize_t size; client_ >= 0 && (size = recv(client_, chunk, sizeof chunk, 0)) > 0;)
        received_.append(chunk, static_cast<std::size_t>(size));
}
