#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/desktop_host.h"
#include "programs/common/game_options.h"

namespace server {
class LocalServer;
}

namespace programs {

/// One run of the game: the device, the desktop host, the local server unless another was named, and the
/// client.
class Game : public platform::Object {
public:
    explicit Game(GameOptions options);
    ~Game() override;

    /// Enters the client. Throws when its start-up fails.
    void Launch();
    /// The ordinary quit. Not inside a frame.
    void Quit();

    const GameOptions& Options() const { return options_; }
    platform::DesktopHost& Host() const { return *host_; }

    /// Reads what the local server left for later (`GameOptions::opensServerLater`), unless it has. Throws
    /// when the assets or the settings cannot be used.
    void OpenServer();
    /// Throws while there is no local server.
    server::LocalServer& Server() const;
    /// The server dies, and comes back on the same port with the same accounts.
    void StopServer();
    void StartServer();

private:
    /// Prepares everything but the client. Throws when a folder, the assets or the settings cannot be used.
    void OnCreated() override;
    void PollServer();

    GameOptions options_;
    platform::Ref<platform::DesktopHost> host_;
    std::unique_ptr<server::LocalServer> server_;
    std::uint16_t serverPort_ = 0;
};

/// The whole of a game program around `play`, which launches the game and returns when it is to quit. Returns
/// the exit status.
int RunGameProgram(int argc, const char* const* argv, bool isDriven, void (*play)(Game&));

}  // namespace programs
