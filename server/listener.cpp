#include "server/listener.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>

#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/basic_resolver.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/vector_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/base/format.h"
#include "platform/base/log.h"

namespace server {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using platform::Bytes;

namespace {

// Naming the executor's type spares the compiler Asio's type-erased one, a good part of this file's time.
using Executor = asio::io_context::executor_type;
using Socket = asio::basic_stream_socket<tcp, Executor>;

constexpr std::string_view kSocketPath = "/crypts/";
constexpr std::size_t kLargestMessage = 256 * 1024;
/// Of a path from outside, in the log.
constexpr std::size_t kLongestLoggedPath = 80;
/// A peer that lets this many messages, or this many bytes of them, pile up has stopped reading. The bytes
/// bound what one peer can make the server hold, whatever the size of its replies.
constexpr std::size_t kLongestOutbox = 1024;
constexpr std::size_t kLargestOutbox = 4 * 1024 * 1024;
/// Peers that connect and then stall would otherwise use up the process's descriptors. Newcomers beyond it
/// are turned away before they can send anything, so that no stranger who has sent a login is dropped for
/// them.
constexpr std::size_t kMostStrangers = 128;
/// Of another machine, to whom one client can otherwise take every place: the connections that have not
/// logged in, and all of them. This machine's own address has no limit of its own, so that it can hold
/// thousands of players for tests.
constexpr std::size_t kMostStrangersPerAddress = 8;
constexpr std::size_t kMostConnectionsPerAddress = 32;
/// What a connection may not take of the descriptor limit: the process needs some for its own files, the
/// database's and the log's, and in the game for the client's.
constexpr int kReservedDescriptors = 64;
/// How often a refusal is reported, at most.
constexpr std::chrono::seconds kRefusalReportPause(10);
/// A peer that never stops sending must not keep Poll from returning.
constexpr int kMostStepsPerPoll = 512;
/// Of a longer pause between polls, such as a process held in a debugger, a stranger ages only this much: its
/// login may be waiting to be read.
constexpr std::chrono::duration<double> kLongestPollGap = std::chrono::seconds(1);

std::string HostOf(const tcp::endpoint& endpoint) {
    const asio::ip::address address = endpoint.address();
    const std::string name = address.is_unspecified() ? "127.0.0.1"
                             : address.is_v6()        ? "[" + address.to_string() + "]"
                                                      : address.to_string();
    return name + ":" + std::to_string(endpoint.port());
}

std::string RemoteAddressOf(const Socket& socket) {
    error_code error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error) return "";
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address.to_string();
}

asio::ip::address AddressOf(const std::string& name, asio::io_context& io) {
    error_code error;
    const asio::ip::address address = asio::ip::make_address(name, error);
    if (!error) return address;
    const auto found = asio::ip::basic_resolver<tcp, Executor>(io.get_executor()).resolve(name, "", error);
    if (error || found.empty()) {
        throw std::runtime_error("Cannot listen on " + name +
                                 ": give an IP address or a host name that resolves (" + error.message() +
                                 ")");
    }
    return found.begin()->endpoint().address();
}

bool IsPlainHost(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || std::string_view(".-:[]").find(char(c)) != std::string_view::npos;
    });
}

}  // namespace

bool IsLoopback(std::string_view address) {
    error_code error;
    asio::ip::address parsed = asio::ip::make_address(address, error);
    if (error) return false;
    if (parsed.is_v6() && parsed.to_v6().is_v4_mapped())
        parsed = asio::ip::make_address_v4(asio::ip::v4_mapped, parsed.to_v6());
    return parsed.is_loopback();
}

bool IsOwnMachine(std::string_view remoteAddress) {
    return remoteAddress == "127.0.0.1" || remoteAddress == "::1";
}

struct Listener::State {
    State(Receiver& receiver, double strangerSeconds) : receiver(receiver), strangerTime(strangerSeconds) {}

    void Accept();
    /// Why a newcomer is turned away, or nothing.
    const char* RefusalOf(Socket& socket, const std::string& address) const;
    void Report(const std::string& address, const char* refusal);

    Receiver& receiver;
    /// Of each remote address. Each connection counts itself in and out, and the last go with the io
    /// context's handlers, so this comes before it.
    std::map<std::string, std::size_t> connectionsFrom;
    asio::io_context io{1};
    asio::basic_socket_acceptor<tcp, Executor> acceptor{io.get_executor()};
    bool isAccepting = false;
    /// Whether an upgrade at another path has been logged: a game given an address without the path would
    /// otherwise fill the log, one attempt after another.
    bool hasReportedPath = false;
    const std::chrono::duration<double> strangerTime;
    /// Real time, but only as much of each pause between polls as `kLongestPollGap`.
    std::chrono::duration<double> polledTime{0};
    std::chrono::steady_clock::time_point lastPoll = std::chrono::steady_clock::now();
    std::map<ConnectionId, std::shared_ptr<Connection>> open;
    /// Oldest first.
    std::map<ConnectionId, std::shared_ptr<Connection>> strangers;
    ConnectionId lastId = 0;
    std::chrono::steady_clock::time_point lastReport;
    int unreportedRefusals = 0;
};

/// One peer: an HTTP request, which is answered or turns the connection into a WebSocket. Its pending
/// operations keep it alive.
class Listener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& state, Socket socket, std::string address)
        : arrivalTime(state.polledTime),
          remoteAddress(std::move(address)),
          state_(state),
          id_(++state.lastId),
          stream_(std::move(socket)) {
        ++state.connectionsFrom[remoteAddress];
    }

    ~Connection() {
        const auto from = state_.connectionsFrom.find(remoteAddress);
        if (--from->second == 0) state_.connectionsFrom.erase(from);
    }

    void Start() {
        state_.strangers[id_] = shared_from_this();
        error_code ignored;
        stream_.next_layer().set_option(tcp::no_delay(true), ignored);
        stream_.next_layer().set_option(asio::socket_base::keep_alive(true), ignored);
        http::async_read(stream_.next_layer(), buffer_, request_, Then(&Connection::OnRequest));
    }

    void Send(Bytes message) {
        if (outbox_.size() >= kLongestOutbox || outboxBytes_ >= kLargestOutbox) {
            return Close();
        }
        outboxBytes_ += message.size();
        outbox_.push_back(std::move(message));
        if (outbox_.size() == 1) {
            Write();
        }
    }

    /// The pending read then fails, which tells the receiver.
    void Close() {
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    const std::chrono::duration<double> arrivalTime;
    const std::string remoteAddress;

private:
    /// The completion of every operation: the next step, or the end of the connection.
    struct Continuation {
        std::shared_ptr<Connection> self;
        void (Connection::*step)();

        void operator()(error_code error, std::size_t = 0) const {
            ((*self).*(error ? &Connection::End : step))();
        }
    };

    Continuation Then(void (Connection::*step)()) { return {shared_from_this(), step}; }

    void OnRequest() {
        const std::string_view target(request_.target().data(), request_.target().size());
        const std::string_view path = target.substr(0, target.find('?'));
        if (websocket::is_upgrade(request_) && path == kSocketPath) {
            stream_.binary(true);
            stream_.auto_fragment(false);
            stream_.read_message_max(kLargestMessage);
            stream_.async_accept(request_, Then(&Connection::OnUpgraded));
            return;
        }
        if (websocket::is_upgrade(request_) && !std::exchange(state_.hasReportedPath, true)) {
            std::string shown(path.substr(0, kLongestLoggedPath));
            std::ranges::replace_if(
                shown, [](unsigned char c) { return c < ' ' || c >= 0x7f; }, '?');
            platform::Log::Warning(
                platform::Format("Listener: a WebSocket upgrade at {0} was refused with HTTP status 404, and "
                                 "later ones are not "
                                 "reported; games connect at {1}",
                                 shown, kSocketPath));
        }
        HttpReply reply =
            request_.method() == http::verb::get ? state_.receiver.OnGet(path) : HttpReply{.status = 405};
        response_.result(unsigned(reply.status));
        response_.set(http::field::content_type, reply.contentType);
        response_.keep_alive(false);
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
        http::async_write(stream_.next_layer(), response_, Then(&Connection::End));
    }

    void OnUpgraded() {
        std::string host(request_[http::field::host]);
        if (!IsPlainHost(host)) {
            error_code ignored;
            host = HostOf(stream_.next_layer().local_endpoint(ignored));
        }
        // Open already, so that the receiver can ask for its remote address.
        state_.open[id_] = shared_from_this();
        if (!state_.receiver.OnOpened(id_, host)) {
            state_.open.erase(id_);
            return End();
        }
        Read();
    }

    void Read() {
        buffer_.clear();
        stream_.async_read(buffer_, Then(&Connection::OnRead));
    }

    void OnRead() {
        const auto* first = static_cast<const std::uint8_t*>(buffer_.cdata().data());
        const Bytes message(first, first + buffer_.size());
        if (stream_.got_binary()) {
            state_.receiver.OnMessage(id_, message);
        }
        Read();
    }

    void Write() { stream_.async_write(asio::buffer(outbox_.front()), Then(&Connection::OnWritten)); }

    void OnWritten() {
        outboxBytes_ -= outbox_.front().size();
        outbox_.pop_front();
        if (!outbox_.empty()) {
            Write();
        }
    }

    void End() {
        Close();
        state_.strangers.erase(id_);
        if (state_.open.erase(id_) != 0) {
            state_.receiver.OnClosed(id_);
        }
    }

    State& state_;
    const ConnectionId id_;
    websocket::stream<Socket, false> stream_;
    boost::beast::flat_buffer buffer_;
    http::request<http::empty_body> request_;
    http::response<http::vector_body<std::uint8_t>> response_;
    std::deque<Bytes> outbox_;
    std::size_t outboxBytes_ = 0;
};

void Listener::State::Accept() {
    isAccepting = true;
    acceptor.async_accept([this](error_code error, Socket socket) {
        // After a failure, such as no descriptor left, the next poll tries again; trying at once would spin.
        isAccepting = false;
        if (error) return;
        const std::string address = RemoteAddressOf(socket);
        if (const char* refusal = RefusalOf(socket, address)) {
            Report(address, refusal);
        } else {
            std::make_shared<Connection>(*this, std::move(socket), address)->Start();
        }
        Accept();
    });
}

const char* Listener::State::RefusalOf(Socket& socket, const std::string& address) const {
    // A new descriptor takes the lowest number that is free, so all below this one are in use.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(socket.native_handle()) + kReservedDescriptors >= limit.rlim_cur) {
        return "the descriptors left are the server's own";
    }
    if (strangers.size() >= kMostStrangers) return "too many connections have not logged in";
    if (IsOwnMachine(address)) return nullptr;
    const auto from = connectionsFrom.find(address);
    if (from != connectionsFrom.end() && from->second >= kMostConnectionsPerAddress)
        return "that address has as many connections as it may";
    const auto isFromThere = [&](const auto& stranger) { return stranger.second->remoteAddress == address; };
    if (static_cast<std::size_t>(std::ranges::count_if(strangers, isFromThere)) >= kMostStrangersPerAddress)
        return "that address has as many connections that have not logged in as it may";
    return nullptr;
}

/// A flood would otherwise fill the log.
void Listener::State::Report(const std::string& address, const char* refusal) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport < kRefusalReportPause) {
        ++unreportedRefusals;
        return;
    }
    platform::Log::Warning(platform::Format(
        "Listener: a connection from {0} is refused: {1}{2}", address, refusal,
        unreportedRefusals == 0 ? std::string()
                                : platform::Format(" ({0} more refused unreported)", unreportedRefusals)));
    lastReport = now;
    unreportedRefusals = 0;
}

Listener::Listener(const std::string& address, std::uint16_t port, double strangerSeconds, Receiver& receiver)
    : state_(std::make_unique<State>(receiver, strangerSeconds)) {
    try {
        const tcp::endpoint endpoint(AddressOf(address, state_->io), port);
        state_->acceptor.open(endpoint.protocol());
        state_->acceptor.set_option(asio::socket_base::reuse_address(true));
        state_->acceptor.bind(endpoint);
        state_->acceptor.listen();
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error("Cannot listen on " + address + ", port " + std::to_string(port) + ": " +
                                 error.code().message());
    }
    state_->Accept();
}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return state_->acceptor.local_endpoint().port();
}

std::string Listener::Host() const {
    return HostOf(state_->acceptor.local_endpoint());
}

bool Listener::IsLoopbackOnly() const {
    return IsLoopback(state_->acceptor.local_endpoint().address().to_string());
}

void Listener::Poll() {
    const auto now = std::chrono::steady_clock::now();
    state_->polledTime += std::min<std::chrono::duration<double>>(now - state_->lastPoll, kLongestPollGap);
    state_->lastPoll = now;
    if (!state_->isAccepting) {
        state_->Accept();
    }
    state_->io.restart();
    for (int steps = 0; steps < kMostStepsPerPoll && state_->io.poll_one() != 0;) ++steps;
    // What arrived meanwhile has been read first.
    auto& strangers = state_->strangers;
    while (!strangers.empty() &&
           strangers.begin()->second->arrivalTime + state_->strangerTime <= state_->polledTime) {
        strangers.extract(strangers.begin()).mapped()->Close();
    }
}

void Listener::Wait(double seconds) {
    state_->io.restart();
    state_->io.run_one_for(std::chrono::microseconds(std::int64_t(seconds * 1e6)));
}

void Listener::Admit(ConnectionId id) {
    state_->strangers.erase(id);
}

std::string Listener::RemoteAddress(ConnectionId id) const {
    const auto found = state_->open.find(id);
    return found == state_->open.end() ? "" : found->second->remoteAddress;
}

void Listener::Send(ConnectionId id, Bytes message) {
    if (const auto found = state_->open.find(id); found != state_->open.end()) {
        found->second->Send(std::move(message));
    }
}

void Listener::Close(ConnectionId id) {
    if (const auto found = state_->open.find(id); found != state_->open.end()) {
        found->second->Close();
    }
}

}  // namespace server
