#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The far end of a connection, played by hand on a loopback port: a test decides every byte it
/// sends, so it can also stall, fragment and hang up. It talks to one client at a time.
class LoopbackPeer {
public:
    /// The first byte of a WebSocket frame.
    enum Frame : std::uint8_t {
        FirstBinaryPart = 0x02,
        LastPart = 0x80,
        Text = 0x81,
        Binary = 0x82,
        Close = 0x88,
        Ping = 0x89,
        Pong = 0x8A,
    };
    struct Message {
        int kind = 0;
        std::string payload;

        bool operator==(const Message&) const = default;
    };

    LoopbackPeer();
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& scheme, const std::string& path = "/") const;

    /// Runs frames until a new client has sent `end`, and returns all it sent; empty if none does.
    std::string AcceptUntil(std::string_view end);
    /// The same for an HTTP request.
    std::string AcceptRequest() { return AcceptUntil("\r\n\r\n"); }
    /// Accepts a request and upgrades it to a WebSocket.
    std::string AcceptWebSocket();
    /// Accepts a request, answers it and hangs up. `status` may be followed by header lines.
    std::string Respond(const std::string& status, const std::string& body);

    /// Runs frames whenever the client has to read before more can be sent.
    void Write(std::string_view bytes);
    void WriteFrame(Frame kind, const std::string& payload);
    /// Runs a frame and returns the client's next WebSocket frame, of kind 0 if there is none.
    Message ReadFrame();
    void HangUp();
    /// From now on the port refuses connections.
    void StopListening();

private:
    void ReadAvailable();

    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::string received_;
};
