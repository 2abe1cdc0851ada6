#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace programs {

struct GameOptions {
    /// A "ws://" address. Without one the local server runs inside the process.
    std::string serverUrl;
    std::string dataFolder;
    int screenWidth = 720;
    int screenHeight = 1280;
    bool isDebug = false;
    bool isVerbose = false;
    /// Time passes in steps alone, ads are brief and the host's calls are recorded.
    bool isDriven = false;
    /// Of the client's and the local server's random numbers.
    std::optional<std::uint64_t> seed;
    /// Makes the local server keep what it receives, for tests.
    bool keepsJournal = false;
    /// The pop-ups of the start that the game closes at once (`Driver::CloseGreetings`).
    std::vector<std::string> greetings;
    /// The local server listens from the start but reads its assets and accounts only in `Game::OpenServer`.
    bool opensServerLater = false;
};

struct ExitStatus {
    int code = 0;
};

/// Reads the command line of `pelmora`, or with `isDriven` of `pelmora-drive`. After printing the help or an
/// error it returns the status to end with.
std::variant<GameOptions, ExitStatus> ParseGameOptions(int argc, const char* const* argv, bool isDriven);

}  // namespace programs
