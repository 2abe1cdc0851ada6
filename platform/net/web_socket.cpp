/*
 * Runs a WebSocket client on Boost.Beast inside the frame loop. Connection goes from look-up
 * through connecting and upgrading to open, the handler of one asynchronous step starting the
 * next, and handlers run only while Pump polls the I/O context. WebSocket forwards its calls to
 * Connection, which in turn uses the socket's task methods for lifetime and time-outs and raises
 * its events. Only the name look-up works on another thread and passes its result through a
 * future. An end is reported after End has closed the stream and finished the task.
 */
#include "platform/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <charconv>
#include <deque>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/base/format.h"
#include "platform/base/frame.h"
#include "platform/base/process.h"
#include "platform/base/thread.h"

namespace platform {

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Endpoints = std::vector<tcp::endpoint>;

/// Short, because a client closes mostly when the peer has fallen silent.
constexpr double kCloseTimeout = 2;
/// How long a paced frame loop holds back for an answer to a message; some have none.
constexpr double kAnswerPatience = 0.5;
/// Keeps a flooding peer from holding up a frame.
constexpr int kMaxStepsPerPump = 4096;

// In seconds, shared by all sockets. A value is read when its phase begins, so a change leaves a
// running wait alone.
struct Timeouts : ProcessWide<Timeouts> {
    double connect = 20;
    double request = 60;
};

// From "[::1]:9000?x=1" after the scheme come the authority "[::1]:9000", the host "::1", the port
// 9000 and the target "/?x=1". The authority keeps port and brackets, because it is sent as the
// Host header.
struct Address {
    std::string authority;
    std::string host;
    std::uint16_t port = 80;
    std::string target = "/";
};

Address ParseAddress(const std::string& url) {
    constexpr std::string_view kScheme = "ws://";
    const auto require = [&url](bool holds) {
        if (!holds)
            throw std::invalid_argument("\"" + url + "\" is not a WebSocket address (ws://host:port/path)");
    };
    require(url.starts_with(kScheme));
    // A space or line break would otherwise end up inside the upgrade request and change its
    // structure. As unsigned char, bytes from 0x80 up pass instead of comparing as negative.
    require(std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; }));

    Address address;
    const std::size_t targetStart = url.find_first_of("/?", kScheme.size());
    // Without a target the count is still huge, and substr cuts it to the end of the string.
    address.authority = url.substr(kScheme.size(), targetStart - kScheme.size());
    if (targetStart != url.npos)
        address.target = (url[targetStart] == '?' ? "/" : "") + url.substr(targetStart);

    std::string_view host = address.authority;
    // In a bare "[::1]" the last colon belongs to the address, so a closing bracket at the end
    // means that no port was given.
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        const char* end = host.data() + host.size();
        const auto parsed = std::from_chars(host.data() + colon + 1, end, address.port);
        // Refuses "host:" for lack of digits, "host:80x" for the rest after them and "host:70000"
        // because it overflows 16 bits.
        require(parsed.ec == std::errc() && parsed.ptr == end);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    require(!host.empty());
    address.host = host;
    return address;
}

/// A name is looked up on a thread that nobody joins: the system call cannot be cancelled, and
/// giving up on it must not block. No endpoints means that the name is unknown.
std::future<Endpoints> LookUp(const Address& address) {
    std::promise<Endpoints> promise;
    auto future = promise.get_future();
    ErrorCode notNumeric;
    const auto numeric = asio::ip::make_address(address.host, notNumeric);
    // A numeric address needs no thread: the future is ready at once and the next Pump connects.
    if (!notNumeric) {
        promise.set_value({{numeric, address.port}});
        return future;
    }
    // The thread owns a copy of the address and the promise, so it can outlast the connection.
    // Dropping a future that came from a promise does not block.
    StartThread([address, promise = std::move(promise)]() mutable {
        asio::io_context io;
        ErrorCode error;
        const auto found = tcp::resolver(io).resolve(address.host, std::to_string(address.port), error);
        promise.set_value(Endpoints(found.begin(), found.end()));
    }).detach();
    return future;
}

}  // namespace

/// The protocol's state machine. It has an I/O context of its own, so handlers run only inside
/// Pump and die with the connection.
class WebSocket::Connection {
public:
    Connection(WebSocket& socket, const std::string& url) : socket_(socket), address_(ParseAddress(url)) {
        stream_.binary(true);
        // Sends a message as one frame.
        stream_.auto_fragment(false);
        stream_.read_message_max(kMaxPayloadSize);
    }

    void Open() {
        // A connection is opened once; after it has ended, a further call does nothing.
        if (state_ != State::New) return;
        state_ = State::Connecting;
        lookUp_ = LookUp(address_);
        socket_.Begin();
        socket_.WaitForPeer(Timeouts::Get().connect);
    }

    void Send(Bytes message) {
        if (state_ != State::Open) throw std::runtime_error("the WebSocket is not open");
        if (message.size() > kMaxPayloadSize) throw std::length_error("the message is larger than 16 MiB");
        outbox_.push_back(std::move(message));
        // Not a real time-out: OnTimeout does nothing in the Open state. The wait only marks an
        // answer as due, which holds back a paced frame loop.
        socket_.WaitForPeer(kAnswerPatience);
        // Beast allows one write at a time. Of three messages sent in a row, the first starts
        // writing and the others follow from its handler.
        if (outbox_.size() == 1) WriteNext();
    }

    void Close() {
        if (state_ == State::Connecting || state_ == State::Upgrading) {
            // There is no WebSocket session to shut down yet, so onClosed is raised within this
            // call.
            ReportClosed(kNoStatus, "");
        } else if (state_ == State::Open) {
            state_ = State::Closing;
            socket_.WaitForPeer(kCloseTimeout);
            // With messages still queued, the handler of the running write gets to the close frame
            // after the last of them.
            if (outbox_.empty()) WriteNext();
        }
    }

    void Pump() {
        // Taking the result makes the future invalid, so Connect runs once.
        if (lookUp_.valid() && lookUp_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            Connect(lookUp_.get());
        // A context that ran out of work counts as stopped, and without the restart poll_one would
        // run nothing.
        io_.restart();
        for (int step = 0; step < kMaxStepsPerPump && state_ != State::Ended; ++step) {
            if (io_.poll_one() == 0) break;
        }
    }

    // A peer that leaves the close frame unanswered is reported as an abnormal close, not as an
    // error.
    void OnTimeout() {
        if (state_ == State::Connecting)
            ReportError("connecting timed out");
        else if (state_ == State::Upgrading)
            ReportError("the upgrade request timed out");
        else if (state_ == State::Closing)
            ReportClosed(kAbnormal, "");
    }

private:
    enum class State { New, Connecting, Upgrading, Open, Closing, Ended };

    void Connect(const Endpoints& endpoints) {
        if (endpoints.empty()) return ReportError("the host name is unknown");
        // The endpoints are tried in turn. The wait begun in Open covers the look-up and these
        // attempts together, as only Upgrade starts a new one.
        asio::async_connect(stream_.next_layer(), endpoints, [this](ErrorCode error, const tcp::endpoint&) {
            if (!error) stream_.next_layer().set_option(tcp::no_delay(true), error);
            if (error) return ReportError("connecting failed", error);
            Upgrade();
        });
    }

    void Upgrade() {
        state_ = State::Upgrading;
        socket_.WaitForPeer(Timeouts::Get().request);
        stream_.async_handshake(upgradeReply_, address_.authority, address_.target, [this](ErrorCode error) {
            if (error == websocket::error::upgrade_declined) {
                // A refusal raises onUpgradeRefused first, then the two error events from
                // ReportError.
                const unsigned status = upgradeReply_.result_int();
                Raise(socket_.onUpgradeRefused, status);
                return ReportError(Format("the server refused the upgrade to {0} with HTTP status {1}",
                                          address_.target, status),
                                   error);
            }
            if (error) return ReportError("the upgrade failed", error);
            state_ = State::Open;
            // An open connection may stay silent for as long as it likes.
            socket_.StopWaiting();
            // Before the event, because a listener may close the socket. Beast also handles pings
            // and the peer's close only while a read is pending.
            ReadNext();
            Raise(socket_.onOpen);
        });
    }

    void ReadNext() {
        stream_.async_read(inbox_, [this](ErrorCode error, std::size_t) {
            if (error) return OnStreamEnded(error);
            const auto* first = static_cast<const std::uint8_t*>(inbox_.data().data());
            // A copy, since the buffer is reused by the next read, which starts before the
            // listeners see the message.
            const Bytes message(first, first + inbox_.size());
            // Text messages are dropped, and so is whatever arrives after Close. This must be
            // asked before ReadNext starts another message.
            const bool isDelivered = stream_.got_binary() && state_ == State::Open;
            inbox_.clear();
            ReadNext();
            if (!isDelivered) return;
            socket_.StopWaiting();
            Raise(socket_.onBinary, message);
        });
    }

    /// Writes the oldest queued message, or the close frame once a closing socket has none left.
    void WriteNext() {
        if (!outbox_.empty()) {
            stream_.async_write(asio::buffer(outbox_.front()), [this](ErrorCode error, std::size_t) {
                if (error) return;  // the pending read reports how the connection ended
                // Only now, because the write refers to the bytes in the queue without copying
                // them. Adding to the back of a deque leaves its front element in place.
                outbox_.pop_front();
                WriteNext();
            });
        } else if (state_ == State::Closing) {
            stream_.async_close(websocket::close_code::normal,
                                [this](ErrorCode error) { OnStreamEnded(error); });
        }
    }

    // Both the pending read and async_close can end here. The first one sets Ended, which stops
    // the loop in Pump, so the other handler does not report a second end. A code sent by the peer
    // takes precedence over the error.
    void OnStreamEnded(ErrorCode error) {
        const websocket::close_reason& reason = stream_.reason();
        if (reason.code != websocket::close_code::none)
            ReportClosed(reason.code, std::string(reason.reason.data(), reason.reason.size()));
        else if (!error || error == websocket::error::closed)
            ReportClosed(kNoStatus, "");
        else if (state_ == State::Closing)
            ReportClosed(kAbnormal, "");
        else
            ReportError("the connection broke", error);
    }

    void ReportClosed(std::uint16_t code, const std::string& reason) {
        // Ended before the event, so a listener that calls Close again changes nothing.
        End();
        Raise(socket_.onClosed, code, reason);
    }

    void ReportError(const std::string& what, ErrorCode error = {}) {
        End();
        // The text is empty when no system error lies behind the failure, as with a time-out; the
        // description then still names the cause, such as "host:9000: connecting timed out".
        Raise(socket_.onError, error ? error.message() : std::string());
        Raise(socket_.onErrorDescription, address_.authority + ": " + what);
    }

    /// No handler runs after this.
    void End() {
        state_ = State::Ended;
        ErrorCode ignored;
        stream_.next_layer().close(ignored);
        socket_.Finish();
    }

    template <class SocketEvent, class... Args>
    static void Raise(SocketEvent& event, const Args&... args) {
        Guarded("WebSocket event", [&] { event(args...); });
    }

    WebSocket& socket_;
    const Address address_;
    State state_ = State::New;
    std::future<Endpoints> lookUp_;
    boost::beast::flat_buffer inbox_;
    websocket::response_type upgradeReply_;
    /// The front message is being written.
    std::deque<Bytes> outbox_;
    // Declared after the buffers and before the stream: the stream goes first, then the handlers
    // still held here, while the memory they refer to exists.
    asio::io_context io_{1};
    websocket::stream<asio::basic_stream_socket<tcp, asio::io_context::executor_type>, false> stream_{io_};
};

void WebSocket::SetTimeouts(double connectSeconds, double requestSeconds) {
    Timeouts::Get().connect = connectSeconds;
    Timeouts::Get().request = requestSeconds;
}

// Parses for the exception alone: a malformed address throws std::invalid_argument, and nothing is
// looked up.
void WebSocket::CheckAddress(const std::string& url) {
    ParseAddress(url);
}

WebSocket::WebSocket(const std::string& url) : connection_(std::make_unique<Connection>(*this, url)) {}
// Defined here because destroying the unique_ptr needs the complete Connection.
WebSocket::~WebSocket() = default;

void WebSocket::Open() {
    connection_->Open();
}
void WebSocket::Send(Bytes message) {
    connection_->Send(std::move(message));
}
void WebSocket::Close() {
    connection_->Close();
}
void WebSocket::Pump() {
    connection_->Pump();
}
void WebSocket::OnTimeout() {
    connection_->OnTimeout();
}

void WebSocket::OnQuit() {
    // This starts the close, and the one Pump after it carries out what can be done at once; the
    // peer's reply is not waited for.
    Close();
    Pump();
}

}  // namespace platform
