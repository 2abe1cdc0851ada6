#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "framework/core/managers/singleton.h"
#include "platform/base/log.h"

namespace platform {
class SocketError;
class TcpClient;
}  // namespace platform

namespace Astrolith {

/// Streams the log over TCP to a viewer on a development machine. Messages wait while there is no connection,
/// and each new one starts another attempt. Socket errors become warnings.
class RemoteLog : public Singleton<RemoteLog> {
public:
    RemoteLog();
    ~RemoteLog() override;

    /// Port 2010 of this device.
    void InitLocalHost();
    /// `host` is a numeric IPv4 address.
    void Init(std::string host, int port);
    /// Hangs up and stops listening to the log until the next Init.
    void Dispose() override;

private:
    enum class Connection { None, Connected, Connecting };

    /// Runs on the thread that logged, so it only queues.
    void EngineLogHandler(const LogEntry& entry);
    /// Does all the socket's work, once a frame.
    void Poll();
    void ConnectHost();
    void SendLog();
    bool TakeNextMessage();
    void OnSocketError(const SocketError& error);
    void Disconnect();
    void DisconnectWithWarning(const std::string& warning);

    std::string m_host;
    int m_port = 0;
    std::string m_app;
    std::unique_ptr<TcpClient> m_socket;
    Connection m_connect = Connection::None;
    /// What the socket has yet to take of the line being sent.
    std::string m_sending;

    /// Guards the two fields below.
    std::mutex mutex_;
    std::deque<LogEntry> m_logList;
    bool hasNewMessage_ = false;
};

}  // namespace Astrolith
