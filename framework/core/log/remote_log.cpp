/*
 * Sends log entries to a viewer over TCP. The log listener only appends to a list under the mutex;
 * Poll, called by the engine, takes the connection from None through Connecting to Connected and
 * then drains that list. Entries that arrive without a connection wait there, and after a failure
 * it takes a new entry to start the next attempt.
 */
#include "framework/core/log/remote_log.h"

#include "framework/core/log/log_kind_name.h"
#include "framework/core/log/log_util.h"
#include "framework/core/log/secret_mask.h"
#include "framework/net/base64_encode_util.h"
#include "platform/base/json.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/net/tcp_client.h"

namespace Astrolith {
namespace {

constexpr int DefaultPort = 2010;

std::string NameOf(RuntimePlatform platform) {
    constexpr std::array names = {"Android", "iOS",         "Windows", "WindowsEditor",
                                  "macOS",   "macOSEditor", "Web",     "Linux"};
    // Indexed by the platform's numeric value, so the names must keep the enumeration's order; a
    // value past the end throws.
    return names.at(static_cast<std::size_t>(platform));
}

/// Every line passes through here, whoever wrote it and however, so secrets are masked here too.
std::string ToJsonString(const LogEntry& item) {
    Json json;
    // Masking has to come before the encoding, since a secret can no longer be recognised in
    // Base64 text.
    json.Set("log", Base64EncodeUtil::Base64Encode(MaskSecrets(item.message)));
    json.Set("stack", Base64EncodeUtil::Base64Encode(MaskSecrets(item.stack)));
    json.Set("type", Base64EncodeUtil::Base64Encode(LogKindName(item.kind)));
    return json.Dump();
}

}  // namespace

RemoteLog::RemoteLog() = default;

RemoteLog::~RemoteLog() = default;

void RemoteLog::InitLocalHost() {
    Init("127.0.0.1", DefaultPort);
}

void RemoteLog::Init(std::string host, int port) {
    // Drops an earlier connection and its subscriptions, so that entries are not queued twice.
    // Those still in the list are kept and go to the new host.
    Dispose();
    m_host = std::move(host);
    m_port = port;
    m_app = NameOf(Device::Facts().platform);

    Log::AddListener({this, &RemoteLog::EngineLogHandler});
    Engine::Get().onPoll.Add({this, &RemoteLog::Poll});
    ConnectHost();
}

void RemoteLog::Dispose() {
    Log::RemoveListener({this, &RemoteLog::EngineLogHandler});
    Engine::Get().onPoll.Remove({this, &RemoteLog::Poll});
    Disconnect();
}

void RemoteLog::EngineLogHandler(const LogEntry& entry) {
    const std::lock_guard lock(mutex_);
    m_logList.push_back(entry);
    hasNewMessage_ = true;
}

void RemoteLog::Poll() {
    std::unique_lock lock(mutex_);
    const bool hasNewMessage = std::exchange(hasNewMessage_, false);
    // Released before the network work, because a warning logged below comes back through
    // EngineLogHandler, which takes the same mutex.
    lock.unlock();

    try {
        if (m_connect == Connection::Connected && m_socket->PeerHasLeft()) {
            DisconnectWithWarning("RemoteLog网络连接已经断开。");
        }
        // A connection found lost just above can be retried in this same pass, if an entry had
        // arrived since the last one.
        if (m_connect == Connection::None && hasNewMessage) ConnectHost();
        if (m_connect == Connection::Connecting && m_socket->PollConnected()) {
            m_connect = Connection::Connected;
            // Goes out ahead of the entries, as SendLog takes one from the list only when
            // m_sending is empty.
            m_sending = Format("CMD_START {0}\r\n", m_app);
        }
        if (m_connect == Connection::Connected) SendLog();
    } catch (const SocketError& error) {
        OnSocketError(error);
    }
}

void RemoteLog::ConnectHost() {
    try {
        m_socket = std::make_unique<TcpClient>(m_host, m_port);
        m_connect = Connection::Connecting;
    } catch (const SocketError& error) {
        OnSocketError(error);
    }
}

void RemoteLog::SendLog() {
    while (!m_sending.empty() || TakeNextMessage()) {
        const std::size_t sent = m_socket->Send(m_sending);
        if (sent == 0) return;
        // Send may accept only part: of 100 bytes with 60 sent, the last 40 stay for the next
        // round. When it accepts none, the remainder waits for the next Poll.
        m_sending.erase(0, sent);
    }
}

bool RemoteLog::TakeNextMessage() {
    const std::lock_guard lock(mutex_);
    if (m_logList.empty()) return false;
    m_sending = Format("CMD_LOG {0}\r\n", ToJsonString(m_logList.front()));
    m_logList.pop_front();
    return true;
}

void RemoteLog::OnSocketError(const SocketError& error) {
    DisconnectWithWarning(Format("RemoteLog网络错误：{0}", error.what()));
}

void RemoteLog::DisconnectWithWarning(const std::string& warning) {
    Disconnect();
    LogUtil::LogWarning(warning);
    // The warning is a message too, but if it started the next attempt, a dead viewer would fill the log.
    const std::lock_guard lock(mutex_);
    hasNewMessage_ = false;
}

void RemoteLog::Disconnect() {
    m_socket.reset();
    m_connect = Connection::None;
    // The rest of a half-sent line must not run into the next connection, which opens with
    // CMD_START.
    m_sending.clear();
}

}  // namespace Astrolith
