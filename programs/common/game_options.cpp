/*
 * Turns a command line into GameOptions, or into the status to exit with. The small readers each
 * check one option's text, store the result and report bad text as a CLI::ValidationError, so that
 * it ends in the same catch as the parser's own errors. The callbacks write into the one options
 * object of ParseGameOptions while parse runs.
 */
#include "programs/common/game_options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/engine/screen.h"
#include "platform/net/web_socket.h"
#include "programs/common/commands.h"
#include "programs/common/driver.h"

namespace programs {
namespace {

using namespace platform;

constexpr int kUsageError = 2;

// Runs only when --data-dir was not given, so that an explicit folder works even where no default
// can be found.
std::string DefaultDataFolder() {
    if (const auto folder = UserDataFolder("pelmora")) return *folder;
    throw CLI::ValidationError("--data-dir", "needed, because HOME is not set");
}

// "640x960" sets width 640 and height 960. When the parse throws, neither is assigned.
void ReadSize(const std::string& text, GameOptions& options) {
    try {
        std::tie(options.screenWidth, options.screenHeight) = Screen::ParseResolution(text);
    } catch (const std::invalid_argument& error) {
        throw CLI::ValidationError("--size", error.what());
    }
}

void ReadServer(const std::string& text, GameOptions& options) {
    try {
        WebSocket::CheckAddress(text);
    } catch (const std::invalid_argument& error) {
        throw CLI::ValidationError("--server", error.what());
    }
    options.serverUrl = text;
}

// The number is read as signed and then wraps: a parsed -1 becomes the seed 18446744073709551615.
void ReadSeed(const std::string& text, GameOptions& options) {
    const std::optional<std::int64_t> seed = ParseLong(text);
    if (!seed) throw CLI::ValidationError("--seed", Format("'{0}' is not a whole number", text));
    options.seed = static_cast<std::uint64_t>(*seed);
}

}  // namespace

std::variant<GameOptions, ExitStatus> ParseGameOptions(int argc, const char* const* argv, bool isDriven) {
    GameOptions options{.isDriven = isDriven};
    CLI::App app(isDriven ? "Pelmora without a display: one command a line in, one JSON object a line out."
                          : "Pelmora, the scratch-card game. The mouse is the finger, Escape the back key.",
                 isDriven ? "pelmora-drive" : "pelmora");
    // The stored callback outlives this call, so it holds `read` by value; `options` is held by
    // reference and must outlive the parse.
    const auto addOption = [&](const char* name, const char* value, auto read, const char* help) {
        const auto store = [&options, read](const std::string& text) { read(text, options); };
        app.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    addOption("--server", "URL", ReadServer,
              "A ws:// address to play on (default: a server inside the process)");
    // Kept to ask after the parse whether the option was given at all.
    const CLI::Option* dataFolder =
        app.add_option("--data-dir", options.dataFolder,
                       "Where preferences and accounts are kept (default: the XDG data folder)")
            ->type_name("DIR")
            ->check(RefuseEmptyDataFolder);
    addOption("--size", "WxH", ReadSize, "The phone's screen in pixels (default: 720x1280)");
    app.add_flag("--debug", options.isDebug, "Make the host report a debug build");
    app.add_flag("--verbose", options.isVerbose, "Write info lines to standard error too");
    // Without `isDriven` these options are not registered, so the parser refuses them as unknown.
    if (isDriven) {
        addOption("--seed", "N", ReadSeed, "Make the random numbers repeatable");
        app.add_flag_callback(
            "--greeted", [&options] { options.greetings = Driver::kGreetings; },
            "Close the pop-ups that greet the player at the start, so that the lobby is open");
        app.footer("Commands:\n" + DescribeCommands());
    }

    try {
        app.parse(argc, argv);
        // Inside the try, since a missing default is reported like any other usage error.
        if (dataFolder->count() == 0) options.dataFolder = DefaultDataFolder();
        return options;
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the message here and returns a code per kind of error. They are
        // folded into two: --help gives 0, an unknown option 2.
        return ExitStatus{app.exit(error) == 0 ? 0 : kUsageError};
    }
}

}  // namespace programs
