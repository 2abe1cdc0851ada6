#include <nlohmann/json.hpp>

#include "app/protocol/session_messages.h"
#include "bench/running_game.h"
#include "framework/net/json_encrypt_util.h"
#include "framework/net/ws_net_dispatcher.h"
#include "framework/net/ws_net_mgr.h"
#include "platform/engine/engine.h"

namespace {

using namespace Astrolith;
using ProjectApp::Protocol::S2C_reg_login;

/// Keeps the text of the latest login reply in `text`.
void RecordLoginReplies(std::string& text) {
    WSNetDispatcher::Instance()->AddListener(
        S2C_reg_login::kName,
        {ProcessOwner(), [&text](const S2C_reg_login& reply) { text = reply.GetJson(); }});
}

void ParseBare(benchmark::State& state) {
    std::string text;
    const bench::RunningGame game([&] { RecordLoginReplies(text); });
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

/// From the socket's bytes to a listener, with the frame that delivers it.
void Receive(benchmark::State& state) {
    std::string text;
    const bench::RunningGame game([&] { RecordLoginReplies(text); });
    const Bytes frame = JsonEncryptUtil::Encrypt(0, text);
    // The game's own listeners would log in again.
    WSNetDispatcher::Instance()->Clear();
    RecordLoginReplies(text);
    for ([[maybe_unused]] auto iteration : state) {
        text.clear();
        WSNetMgr::Instance()->OnReceive(frame);
        Engine::Get().StepFrame();
        if (text.empty()) return state.SkipWithError("the reply did not arrive");
    }
}

constexpr const char* kBareParse = "login/bare parse";

const bench::Registration bare({kBareParse, ParseBare, "", 0, 200});
const bench::Registration reply({"login/decipher, read and dispatch", Receive, kBareParse, 3, 200});

}  // namespace
