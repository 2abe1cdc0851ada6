#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/core/managers/mgr.h"
#include "framework/net/json_proto.h"
#include "platform/base/files.h"

namespace platform {
class WebSocket;
}

namespace Astrolith {

/// WSNetMgr sets the states up to `Exception`; the app's login sets the others on top of an open connection.
enum class WSNetState {
    None,
    NoNetwork,
    Connecting,
    Connected,
    Closed,
    Exception,
    Logining,
    RequestConfiging,
    LoginSuccess,
    LoginFailed_MustDelay,
    NeedUpdate,
    MustUpdate,
};

/// The enumerator's name.
const char* NameOf(WSNetState state);

/// The one connection to the game server. It sends requests, hands replies to WSNetDispatcher and announces
/// its changes as AppMsg; it knows nothing of login, heartbeat or reconnection.
class WSNetMgr : public BaseMgr<WSNetMgr> {
public:
    /// Seconds.
    static constexpr int DefaultTimeout = 5;

    void Init() override;
    void Dispose() override;

    /// Only registered messages are sent and read. The first registration of a name wins.
    template <std::derived_from<BaseC2SJsonProto> Request>
    void RegisterC2SProtoType(const std::string& protoKey = Request::kName) {
        protoC2STypeDict.insert(protoKey);
    }
    template <std::derived_from<BaseS2CJsonProto> Reply>
    void RegisterS2CProtoType(const std::string& protoKey = Reply::kName) {
        protoS2CTypeDict.emplace(
            protoKey, +[]() -> Ref<BaseS2CJsonProto> { return Make<Reply>(); });
    }
    /// In the order of their names.
    std::vector<std::string> C2SProtoTypeNames() const {
        return {protoC2STypeDict.begin(), protoC2STypeDict.end()};
    }
    std::vector<std::string> S2CProtoTypeNames() const;
    void RegisterC2SProtoLogIgnore(const std::string& msgType) { c2sProtoLogIgnoreList.insert(msgType); }
    void RegisterS2CProtoLogIgnore(const std::string& msgType) { s2cProtoLogIgnoreList->insert(msgType); }

    /// Connects to `NetConst::WebSocketUrl`, closing an open connection first; the callback runs when the
    /// socket opens. False without network, and while an earlier attempt is under way.
    bool Connect(Action<> onConnected);
    /// Throws for a malformed address.
    void Connect(const std::string& webUrl);
    /// Raises nothing itself; WebSocketServer_Disconnect follows when the socket has closed.
    void Close();

    /// False without connection, network or login. Nothing is queued or tried again.
    bool Send(const BaseC2SJsonProto& protoMsg);
    /// The same without waiting for the login, and always logged.
    bool ImmediateSend(const BaseC2SJsonProto& protoMsg);

    /// Deciphers and reads a frame from the server, and queues its message. Throws for an unreadable one.
    void OnReceive(const Bytes& frame);

    WSNetState state = WSNetState::None;
    bool isConnecting = false;
    bool IsConnected = false;

private:
    static constexpr int maxProtoHandleCount = 10;

    /// Makes a handler of the newest socket, which falls silent once there is a newer one.
    template <class... Args>
    Action<Args...> SocketHandler(void (WSNetMgr::*handler)(Args...));

    void OnWebSocketOpen();
    void OnWebSocketClosed(uint16_t code, const std::string& message);
    void OnWebSocketError(const std::string& error);
    void OnWebSocketErrorDesc(const std::string& reason);
    void OnUpgradeRefused(unsigned status);
    /// Some seconds after the first request of a connection.
    void WatchForSilence();
    void NoteSilence();

    bool SendFrame(const BaseC2SJsonProto& protoMsg);
    /// At the end of the newest socket.
    void NoteEnd();
    /// At the first unreadable frame, the first hang-up that answered nothing that was sent, or the first
    /// connection that leaves its login unanswered. Once a run, since a client on other keys would otherwise
    /// say it at every attempt; and never once a reply has been read, which shows that the keys match.
    void ReportOtherKeys(std::string_view what);

    std::set<std::string> protoC2STypeDict;
    std::map<std::string, Ref<BaseS2CJsonProto> (*)()> protoS2CTypeDict;
    std::set<std::string> c2sProtoLogIgnoreList;
    /// Shared with WSNetDispatcher.
    Ref<std::set<std::string>> s2cProtoLogIgnoreList = Make<std::set<std::string>>();
    Ref<WebSocket> webSocket;
    Action<> connectSucceedFunc;
    int socketsCreated_ = 0;
    /// On the newest socket.
    int framesSent_ = 0;
    int framesReceived_ = 0;
    bool hasReportedOtherKeys_ = false;
    bool hasReadAReply_ = false;
    bool hasReportedPath_ = false;
    std::string url_;
};

}  // namespace Astrolith
