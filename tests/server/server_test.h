#pragma once

#include <memory>

#include "server/local_server.h"
#include "server/world.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_client.h"

namespace server {

/// A local server on the driven clock, with one new player logged in as `client`.
class ServerTest : public EngineTest {
protected:
    ServerTest();

    /// A connection that is not logged in.
    Ref<TestClient> Connect();
    Ref<TestClient> LogIn(const std::string& uid = "");

    /// Replaces the server by a new one on the same accounts, and logs `client` in again.
    void RestartServer();
    /// Moves the clock at once, forwards or back, and runs a few frames.
    void Leap(int seconds);
    /// Reads or changes the account of a client that is logged in.
    void Edit(const Ref<TestClient>& who, const std::function<void(Player)>& edit);

    /// Of the next server that starts.
    double strangerSeconds = 15;
    std::unique_ptr<LocalServer> server;
    Ref<TestClient> client;

private:
    Ref<Object> poller_ = Make<Object>();
};

}  // namespace server
