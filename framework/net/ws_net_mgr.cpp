/*
 * Keeps one WebSocket connection and carries protocol messages over it. Connect replaces the
 * socket and binds its events to handlers that move the state and notify AppDispatcher. Outgoing
 * requests are checked against the registered names and enciphered into frames; OnReceive
 * deciphers a frame, builds the reply registered for its name and queues it in WSNetDispatcher.
 * Sockets are numbered, so that events of a replaced one are ignored. The frame counts of the
 * current connection serve to recognise a server that works with other keys.
 */
#include "framework/net/ws_net_mgr.h"

#include <array>
#include <stdexcept>

#include "framework/core/app/app_const.h"
#include "framework/core/device/device_const.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/dispatch/main_thread_dispatcher.h"
#include "framework/core/log/log_util.h"
#include "framework/core/time/timer_mgr.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/net_const.h"
#include "framework/net/ws_net_dispatcher.h"
#include "platform/base/settings.h"
#include "platform/net/web_socket.h"

namespace Astrolith {

namespace {

/// How long the first request of a connection, its login, may go unanswered before the silence is reported.
constexpr float kUnansweredSeconds = 10;

void LogRequest(const BaseC2SJsonProto& protoMsg) {
    LogUtil::LogObject(Format("[WSNetMgr]SendRequest: {0}", protoMsg.type), protoMsg);
}

}  // namespace

const char* NameOf(WSNetState state) {
    // The enumerator's value is the index, so the names must keep the order of WSNetState; `at`
    // throws for a value past the last name.
    static constexpr std::array kNames = {
        "None",       "NoNetwork", "Connecting",       "Connected",    "Closed",
        "Exception",  "Logining",  "RequestConfiging", "LoginSuccess", "LoginFailed_MustDelay",
        "NeedUpdate", "MustUpdate"};
    return kNames.at(static_cast<size_t>(state));
}

bool BaseC2SJsonProto::Send() const {
    return WSNetMgr::Instance()->Send(*this);
}

std::vector<std::string> WSNetMgr::S2CProtoTypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, make] : protoS2CTypeDict) names.push_back(name);
    return names;
}

void WSNetMgr::Init() {
    BaseMgr::Init();
    // Dispose removes this same pair of message and handler, so the two places must change
    // together.
    ChannelDispatcher::Instance()->AddPriorityListener(ChannelRawMsg::NetworkStatusChanged_False,
                                                       {this, &WSNetMgr::Close});
    WebSocket::SetTimeouts(DefaultTimeout, DefaultTimeout);
    WSNetDispatcher::Instance()->Init(maxProtoHandleCount, s2cProtoLogIgnoreList);
}

void WSNetMgr::Dispose() {
    BaseMgr::Dispose();
    if (const auto channel = ChannelDispatcher::Existing())
        channel->RemovePriorityListener(ChannelRawMsg::NetworkStatusChanged_False, {this, &WSNetMgr::Close});
    // The socket's last events must not reach the listeners of a restarted application.
    MarkDestroyed();
    Close();
}

// Refuses without a network and while an attempt is running, and then leaves the earlier callback
// in place. An open connection is closed and replaced. True means only that the attempt has begun;
// `onConnected` runs once the socket opens.
bool WSNetMgr::Connect(Action<> onConnected) {
    if (!NetConst::Get().IsNetAvailable) {
        state = WSNetState::NoNetwork;
        return false;
    }
    if (isConnecting) return false;
    if (IsConnected) Close();
    connectSucceedFunc = std::move(onConnected);
    Connect(NetConst::Get().WebSocketUrl);
    return true;
}

// Ties a handler to the socket that is current at the time of binding. A wrapper made when
// socketsCreated_ is 3 keeps the 3; once the next Connect raises the count to 4, it does nothing.
// Close leaves the count alone, so a socket closed by this side can still report its end.
template <class... Args>
Action<Args...> WSNetMgr::SocketHandler(void (WSNetMgr::*handler)(Args...)) {
    return {this, [this, handler, number = socketsCreated_](Args... args) {
                if (number == socketsCreated_) (this->*handler)(args...);
            }};
}

void WSNetMgr::Connect(const std::string& webUrl) {
    url_ = webUrl;
    IsConnected = false;
    state = WSNetState::Connecting;
    // The new socket is stored and the count raised before the old one is closed. Events from that
    // close then carry an outdated number and cannot overwrite the Connecting state.
    const Ref<WebSocket> previous = std::exchange(webSocket, Make<WebSocket>(webUrl));
    ++socketsCreated_;
    framesSent_ = framesReceived_ = 0;
    if (previous) previous->Close();

    // Bound after the count was raised, or the wrappers would carry the old number, and before
    // Open, so that no event comes too early for them.
    webSocket->onOpen.Add(SocketHandler(&WSNetMgr::OnWebSocketOpen));
    webSocket->onClosed.Add(SocketHandler(&WSNetMgr::OnWebSocketClosed));
    webSocket->onBinary.Add(SocketHandler(&WSNetMgr::OnReceive));
    webSocket->onError.Add(SocketHandler(&WSNetMgr::OnWebSocketError));
    webSocket->onErrorDescription.Add(SocketHandler(&WSNetMgr::OnWebSocketErrorDesc));
    webSocket->onUpgradeRefused.Add(SocketHandler(&WSNetMgr::OnUpgradeRefused));
    webSocket->Open();
    isConnecting = true;
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_ConnectStart);
    LogUtil::Log("[WSNetMgr]Connect:" + webUrl);
}

void WSNetMgr::Close() {
    // A repeated call finds no socket and changes nothing, which also preserves the Exception
    // state that OnWebSocketError sets after its own Close.
    if (!webSocket) return;
    state = WSNetState::Closed;
    isConnecting = false;
    IsConnected = false;
    // Forgotten first: a listener of the closed event may connect again inside this call.
    std::exchange(webSocket, nullptr)->Close();
}

void WSNetMgr::OnWebSocketOpen() {
    LogUtil::Log("[WSNetMgr]OnWebSocketOpen");
    state = WSNetState::Connected;
    isConnecting = false;
    IsConnected = true;
    // Taken out before it runs, so the callback can call Connect and store a new one without
    // losing it. It runs ahead of the listeners of the succeed message.
    std::exchange(connectSucceedFunc, nullptr)();
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_ConnectSucceed);
}

void WSNetMgr::OnWebSocketClosed(uint16_t code, const std::string& message) {
    LogUtil::LogFormat("[WSNetMgr]OnWebSocketClosed code:{0} message:{1}", code, message);
    NoteEnd();
    state = WSNetState::Closed;
    isConnecting = false;
    IsConnected = false;
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Disconnect);
}

void WSNetMgr::OnWebSocketError(const std::string& error) {
    LogUtil::LogFormat("[WSNetMgr]OnWebSocketError\n{0}", error);
    // Must come before Close, which forgets the socket that NoteEnd tests for.
    NoteEnd();
    Close();
    // Set after Close, which would otherwise replace it with Closed.
    state = WSNetState::Exception;
    AppDispatcher::Instance()->Dispatch(AppMsg::WebSocketServer_Exception);
}

void WSNetMgr::OnWebSocketErrorDesc(const std::string& reason) {
    LogUtil::LogFormat("[WSNetMgr]OnWebSocketErrorDesc\n{0}", reason);
}

void WSNetMgr::OnUpgradeRefused(unsigned status) {
    // A new connection does not clear the flag, so repeated attempts log this once.
    if (std::exchange(hasReportedPath_, true)) return;
    LogUtil::LogErrorFormat(
        "[WSNetMgr]There is no game server at {0}: the server there answered the upgrade with HTTP status "
        "{1}. "
        "A game server takes its connections at the path {2}, as in ws://127.0.0.1:8006{2}",
        url_, status, NetConst::WebSocketPath);
}

void WSNetMgr::OnReceive(const Bytes& frame) {
    // Counted before it is read: even an unreadable frame is an answer, and keeps NoteEnd and
    // NoteSilence from reporting silence.
    ++framesReceived_;
    // An unreadable frame throws to the socket, which logs it and goes on.
    std::string text;
    Json json;
    // Deciphering and parsing share one handler because wrong keys may show in either: as a cipher
    // error, or as a text that is no JSON.
    try {
        text = JsonEncryptUtil::Decrypt(frame);
        json = Json::Parse(text);
    } catch (const std::exception&) {
        ReportOtherKeys("The server's replies cannot be read");
        throw;
    }
    // A frame that deciphers to JSON shows that the keys match, so ReportOtherKeys stays quiet
    // from here on.
    hasReadAReply_ = true;
    // The header is read on its own first, because its name selects the class to build.
    const std::string name = FromJson<BaseJsonProto>(json).type;
    // From here on a failure concerns this one message: it is logged under its name and not passed
    // on to the socket.
    try {
        const auto registered = protoS2CTypeDict.find(name);
        if (registered == protoS2CTypeDict.end())
            throw std::out_of_range("no reply is registered under this name");
        const Ref<BaseS2CJsonProto> protoMsg = registered->second();
        protoMsg->ReadJson(json);
        protoMsg->SetJson(std::move(text));
        WSNetDispatcher::Instance()->Dispatch(protoMsg);
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[WSNetMgr]OnReceive {0} Error: {1}", name, error.what());
    }
}

// The request is logged before the login test, so one that is refused here appears in the log as
// well. Requests needed before the login has succeeded must go through ImmediateSend, which skips
// that test.
bool WSNetMgr::Send(const BaseC2SJsonProto& protoMsg) {
    if (!c2sProtoLogIgnoreList.contains(protoMsg.type)) LogRequest(protoMsg);
    return AppGlobal::Get().IsLoginSucceed && SendFrame(protoMsg);
}

bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto& protoMsg) {
    LogRequest(protoMsg);
    return SendFrame(protoMsg);
}

// False covers a missing connection, an unregistered name and an exception while enciphering or
// sending. Nothing is kept for another attempt, so the caller has to repeat the request.
bool WSNetMgr::SendFrame(const BaseC2SJsonProto& protoMsg) {
    if (!IsConnected || !DeviceConst::IsCanNetAvailable()) return false;
    try {
        if (!protoC2STypeDict.contains(protoMsg.type))
            throw std::out_of_range("no request is registered under this name");
        webSocket->Send(JsonEncryptUtil::EncryptJsonProto(protoMsg));
        // Counted after Send returns, so a frame that threw does not count. Connect resets the
        // count, which gives each connection one watch, started by its first frame.
        if (++framesSent_ == 1) WatchForSilence();
        return true;
    } catch (const std::exception& error) {
        LogUtil::LogErrorFormat("[WSNetMgr]Send {0} Error: {1}", protoMsg.type, error.what());
        return false;
    }
}

void WSNetMgr::NoteEnd() {
    // Not closed by this side, which forgets the socket first.
    if (webSocket && framesSent_ > 0 && framesReceived_ == 0)
        ReportOtherKeys(
            "The server hung up without a reply to what was sent, as it does when it cannot read it");
}

void WSNetMgr::WatchForSilence() {
    // Without a timer the watch is left out; the request has already been sent and still counts as
    // a success. The timer's handler is tied to the socket, so a watch from an earlier connection
    // does not judge a later one.
    const Ref<TimerMgr> timers = TimerMgr::Existing();
    if (timers && timers->GlobalSimpleTimer)
        timers->GlobalSimpleTimer->AddTimer(kUnansweredSeconds, SocketHandler(&WSNetMgr::NoteSilence));
}

void WSNetMgr::NoteSilence() {
    // A server under other keys reads nothing and so answers nothing, yet may keep the connection open.
    if (IsConnected && framesReceived_ == 0)
        ReportOtherKeys(
            Format("The server has answered nothing that was sent in {0} seconds, and a server under "
                   "other keys reads nothing",
                   kUnansweredSeconds));
}

void WSNetMgr::ReportOtherKeys(std::string_view what) {
    // The first report sets the flag, so a silence noted after 10 seconds and a hang-up that
    // follows it produce one message between them.
    if (hasReadAReply_ || std::exchange(hasReportedOtherKeys_, true)) return;
    LogUtil::LogErrorFormat(
        "[WSNetMgr]{0}: the keys must match, so the settings file ({1}) needs the server's aes_key and "
        "aes_iv",
        what, Settings::Get().Path());
}

}  // namespace Astrolith
