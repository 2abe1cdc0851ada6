/*
 * Runs a local server inside the engine under test. Every engine frame polls it and its clock is
 * the driven device clock, so both only move on when a test steps or leaps.
 */
#include "tests/server/server_test.h"

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace server {

ServerTest::ServerTest() {
    // Looks up `server` at each poll, and so carries on with the new one after a restart.
    Engine::Get().onPoll.Add(poller_, [this] { server->Poll(); });
    RestartServer();
}

Ref<TestClient> ServerTest::Connect() {
    const auto connected = Make<TestClient>();
    connected->Connect(server->Url());
    return connected;
}

Ref<TestClient> ServerTest::LogIn(const std::string& uid) {
    const auto connected = Connect();
    connected->LogIn(uid);
    return connected;
}

void ServerTest::RestartServer() {
    // The old server must be gone before another opens the same data folder.
    server.reset();
    server = std::make_unique<LocalServer>(LocalServer::Options{
        .dataFolder = TempFolder() + "/server",
        .clock = [] { return static_cast<double>(DeviceClock::UnixMilliseconds()) / 1000; },
        .seed = 1,
        .keepsJournal = true,
        .strangerSeconds = strangerSeconds});
    // The first time there is no client yet, and the empty uid logs in a new player.
    client = LogIn(client ? client->login.uid.Str() : "");
}

void ServerTest::Leap(int seconds) {
    DeviceClock::Drive(DeviceClock::UnixMilliseconds() + int64_t{seconds} * 1000);
    StepFrames(3);
}

void ServerTest::Edit(const Ref<TestClient>& who, const std::function<void(Player)>& edit) {
    server->Edit([&](World& world) { edit(world.FindPlayer(who->login.uid).value()); });
}

}  // namespace server
