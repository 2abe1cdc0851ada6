// A logged-in player's frames, through the local server's socket, cipher and JSON to each request's handler
// and the account. The plain form is one request, {"type": "C2S_...", "data": {...}}, enciphered as the game
// sends it; any other input is sent as the frame itself.
#include <stdexcept>

#include "platform/base/files.h"
#include "platform/engine/engine.h"
#include "server/local_server.h"
#include "tests/fuzz/target.h"
#include "tests/support/test_client.h"

namespace {

using namespace platform;
using namespace server;

class ServerTarget {
public:
    ServerTarget() : poller_(Make<Object>()) {
        fuzz::StartProcess();
        // The accounts stay in memory, and the prizes follow one seed.
        server_ = std::make_unique<LocalServer>(LocalServer::Options{.seed = 1});
        Engine::Get().onPoll.Add(poller_, [this] { server_->Poll(); });
        LogIn();
    }

    void Run(const std::string& input) {
        if (fuzz::IsPlain(input))
            client_->SendText(input);
        else
            client_->SendFrame(BytesOf(input));
        // The server may close a connection that spoke out of turn, but it answers the next one.
        const bool isAnswered = IsAnswered() || (LogIn(), IsAnswered());
        fuzz::Expect(isAnswered, "a heartbeat is answered after each input");
        client_->inbox.clear();
    }

private:
    void LogIn() {
        client_ = Make<TestClient>();
        client_->Connect(server_->Url());
        client_->LogIn(uid_);
        uid_ = client_->login.uid.Str();
    }

    bool IsAnswered() {
        try {
            client_->Ask<C2S_heartbeat, S2C_heartbeat>();
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    const Ref<Object> poller_;
    std::unique_ptr<LocalServer> server_;
    Ref<TestClient> client_;
    std::string uid_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Feed<ServerTarget>(data, size);
}
