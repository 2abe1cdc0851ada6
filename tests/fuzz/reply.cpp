// Frames and replies: from the socket through the cipher and the JSON to the record of each reply.
#include "app/prelude.h"
#include "app/protocol/session_messages.h"
#include "app/shell/register/ws_net_mgr_register.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/base/files.h"
#include "platform/engine/engine.h"
#include "tests/fuzz/target.h"
#include "tests/support/loopback_peer.h"

namespace {

using namespace ProjectApp;

// Keeps one connection open for all inputs, so an input also meets the state that earlier ones
// left behind.
class ReplyTarget {
public:
    ReplyTarget() {
        fuzz::StartProcess();
        // The manager and the reply types must be ready before the first frame arrives.
        WSNetMgr::Instance()->Init();
        WSNetMgrRegister::AutoRegisterProtoType();
        WSNetDispatcher::Instance()->AddListener(S2C_heartbeat::kName,
                                                 {ProcessOwner(), [this] { ++beats_; }});
        WSNetMgr::Instance()->Connect(server_.Url("ws"));
        // Accepted on the same thread after Connect has returned, so Connect must not wait for the
        // handshake.
        server_.AcceptWebSocket();
    }

    void Run(const std::string& input) {
        const int beatsBefore = beats_;
        // Plain text is encrypted first and so reaches the JSON and the records; other input goes
        // out as the raw frame and tries the cipher.
        server_.WriteFrame(LoopbackPeer::Binary, fuzz::IsPlain(input) ? FrameOf(input) : input);
        // A good reply follows each input, to show that a bad one has not stopped the connection.
        server_.WriteFrame(LoopbackPeer::Binary, FrameOf(kHeartbeat));
        // Runs frames until a heartbeat is counted, 100 at most, so a lost reply fails instead of
        // hanging.
        for (int frame = 0; frame < 100 && beats_ == beatsBefore; ++frame) Engine::Get().RunFrame(0, false);
        fuzz::Expect(beats_ > beatsBefore, "the next good reply arrives");
    }

private:
    static constexpr const char* kHeartbeat = R"({"type":"S2C_heartbeat"})";

    static std::string FrameOf(const std::string& text) { return TextOf(JsonEncryptUtil::Encrypt(3, text)); }

    LoopbackPeer server_;
    int beats_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::Feed<ReplyTarget>(data, size);
}
