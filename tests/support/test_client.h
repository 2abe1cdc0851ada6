#pragma once

#include <deque>

#include "app/protocol/account_messages.h"
#include "app/protocol/session_messages.h"
#include "platform/base/files.h"
#include "server/game_data.h"

namespace platform {
class WebSocket;
}

namespace server {

/// A peer that speaks the protocol over a real WebSocket. Its calls run frames until their answer is there,
/// and throw when none comes.
class TestClient : public Object {
public:
    void Connect(const std::string& url);
    bool IsOpen() const { return isOpen_; }
    /// As a player who leaves.
    void Close();

    void SendFrame(Bytes frame);
    void SendText(std::string_view text);
    template <class Request>
    void Send(const typename Request::Data& data = {}) {
        SendText(Json(Json::Members{{"data", ToJson(data)}, {"type", Request::kName}}).Dump());
    }

    /// Takes the oldest message of that name: its whole JSON, or the record of one without an error.
    Json Take(std::string_view name);
    template <class Reply>
    typename Reply::Data Take() {
        return FromJson<typename Reply::Data>(DataOf(Take(Reply::kName)));
    }

    /// The record of the reply, which must have no error.
    template <class Request, class Reply>
    typename Reply::Data Ask(const typename Request::Data& data = {}) {
        Send<Request>(data);
        return Take<Reply>();
    }
    /// The reply's error text; empty on success.
    template <class Request>
    std::string ErrorOf(const typename Request::Data& data = {}) {
        Send<Request>(data);
        return Take("S2C" + std::string(Request::kName + 3))["err"].AsString();
    }

    /// An empty id asks for a new account. The reply is kept in `login`; what is pushed with it is dropped.
    void LogIn(const std::string& uid = "");
    /// Fresh account info; pushed info that was not taken is discarded.
    S2C_info_data GetInfo(std::vector<NullableString> blocks);
    Basic GetBasic() { return *GetInfo({"basic"}).basic; }

    S2C_reg_login_data login;
    /// What has arrived and was not taken, oldest first.
    std::deque<Json> inbox;

private:
    static Json DataOf(const Json& reply);

    Ref<WebSocket> socket_;
    bool isOpen_ = false;
};

}  // namespace server
