/*
 * Sends encrypted requests over a WebSocket and collects the decrypted answers in `inbox`, from
 * which `Take` picks them by type. Waiting is done by stepping engine frames, during which the
 * socket's handlers fill the inbox and update `isOpen_`. `Connect` comes before any sending.
 */
#include "tests/support/test_client.h"

#include <algorithm>

#include "framework/net/json_encrypt_util.h"
#include "platform/base/settings.h"
#include "platform/engine/engine.h"
#include "platform/net/web_socket.h"

namespace server {
namespace {

using Astrolith::JsonEncryptUtil;

constexpr int kPatienceFrames = 120;

// The condition is tested before the first frame, so something already there costs none; after 120
// frames in vain it throws.
template <class Condition>
void Await(std::string_view what, Condition condition) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames == kPatienceFrames) throw std::runtime_error(Format("Waited in vain for {0}", what));
        Engine::Get().StepFrame();
    }
}

const std::string& Secret(const char* name) {
    return Settings::Get().Text(name);
}

}  // namespace

void TestClient::Connect(const std::string& url) {
    socket_ = Make<WebSocket>(url);
    // The handlers are attached before `Open`, so that no event can precede them.
    socket_->onOpen.Add(this, [this] { isOpen_ = true; });
    socket_->onClosed.Add(this, [this] { isOpen_ = false; });
    socket_->onError.Add(this, [this] { isOpen_ = false; });
    socket_->onBinary.Add(this, [this](const Bytes& frame) {
        inbox.push_back(Json::Parse(JsonEncryptUtil::Decrypt(frame, Secret("aes_key"), Secret("aes_iv"))));
    });
    socket_->Open();
    Await("the connection", [this] { return isOpen_; });
}

void TestClient::Close() {
    socket_->Close();
}

void TestClient::SendFrame(Bytes frame) {
    socket_->Send(std::move(frame));
}

void TestClient::SendText(std::string_view text) {
    SendFrame(JsonEncryptUtil::BuildFrame("prefix", text, Secret("aes_key"), Secret("aes_iv")));
}

// Messages of other types stay in the inbox in their order, so replies can be taken in a different
// order than they arrived.
Json TestClient::Take(std::string_view name) {
    const auto isWanted = [name](const Json& message) { return message["type"] == Json(name); };
    Await(name, [&] { return std::ranges::any_of(inbox, isWanted); });
    const auto found = std::ranges::find_if(inbox, isWanted);
    // Copied first, because erasing invalidates `found`.
    const Json message = *found;
    inbox.erase(found);
    return message;
}

void TestClient::LogIn(const std::string& uid) {
    login = Ask<C2S_reg_login, S2C_reg_login>({.crypt_info = Make<CryptInfo>(CryptInfo{.uid = uid})});
    // What the server pushes along with a login is set aside, so that a test reads only what its own requests
    // bring; it all arrives ahead of the heartbeat's reply.
    Ask<C2S_heartbeat, S2C_heartbeat>();
    inbox.clear();
}

S2C_info_data TestClient::GetInfo(std::vector<NullableString> blocks) {
    // Whatever was pushed so far arrives ahead of the heartbeat's reply.
    Ask<C2S_heartbeat, S2C_heartbeat>();
    // Otherwise `Ask` would take an older pushed message of the same type as the answer to this
    // request.
    std::erase_if(inbox, [](const Json& message) { return message["type"] == S2C_info::kName; });
    return Ask<C2S_info, S2C_info>({.fields = MakeList(std::move(blocks))});
}

// A non-empty "err" throws with the whole reply in the text, so a refusal shows its reason in the
// test's output.
Json TestClient::DataOf(const Json& reply) {
    if (!FromJson<std::string>(reply["err"]).empty()) throw std::runtime_error("Refused: " + reply.Dump());
    return reply["data"];
}

}  // namespace server
