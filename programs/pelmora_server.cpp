/*
 * Runs the game server as a process of its own. main fills the server's options from the command
 * line, and Serve owns the server and polls it until SIGINT or SIGTERM sets a flag. The loop then
 * ends and the server is destroyed in the ordinary way; an exception from it becomes one line on
 * standard error and status 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdio>
#include <limits>

#include "app/shell/register/config_mgr_register.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "server/local_server.h"

namespace {

constexpr uint16_t kDefaultPort = 8006;
/// The longest that a delayed message or a signal waits to be noticed, in seconds.
constexpr double kLongestSleep = 0.05;
/// The protocol is what the game speaks, so it cannot be made safe here; it is said instead.
constexpr const char* kBeyondThisMachine =
    "Beyond this machine, whoever sees the network sees and can replay what players send: every player holds "
    "the "
    "key, a user id is its account's password, and equal messages encipher alike.";

// The handler only sets this flag, in a type that a signal handler may write; the loop does the
// rest.
volatile std::sig_atomic_t isStopping = 0;

void Serve(server::LocalServer::Options options) {
    // Installed before the server is built, so that a signal during the start skips the loop and
    // still runs the destructor.
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { isStopping = 1; });
    server::LocalServer server(std::move(options));
    std::printf("Listening on %s\n", server.Url().c_str());
    // Output to a pipe is buffered, and a program waiting for this line would not see it
    // otherwise.
    std::fflush(stdout);
    if (!server.IsLoopbackOnly()) std::fprintf(stderr, "pelmora-server: warning: %s\n", kBeyondThisMachine);
    while (!isStopping) {
        server.Poll();
        server.Wait(kLongestSleep);
    }
}

}  // namespace

int main(int argc, char** argv) {
    server::LocalServer::Options options{
        .port = kDefaultPort,
        .dataFolder = platform::UserDataFolder("pelmora-server").value_or("pelmora-server-data"),
        .checkTables = ProjectApp::ConfigMgrRegister::CheckTables};
    CLI::App cli("Pelmora's local game server, for several players. It pays out nothing real.",
                 "pelmora-server");
    // Must precede the options, which copy these defaults when they are added.
    cli.option_defaults()->always_capture_default();
    cli.add_option_function<std::string>(
           "--port",
           [&options](const std::string& text) {
               // Parsed wider than a port and checked before narrowing: 65536 would otherwise
               // become 0, which means any free port.
               const std::optional<int> port = platform::ParseInt(text);
               if (!port || *port < 0 || *port > std::numeric_limits<std::uint16_t>::max())
                   throw CLI::ValidationError("--port", "'" + text + "' is not a port from 0 to 65535");
               options.port = static_cast<std::uint16_t>(*port);
           },
           "The port, from 0 to 65535; 0 takes any free one (default: " + std::to_string(kDefaultPort) + ")")
        ->type_name("PORT");
    cli.add_option("--listen", options.address,
                   std::string("The IP address or host name to listen on; 0.0.0.0 lets other machines in. ") +
                       kBeyondThisMachine);
    cli.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")
        ->check(platform::RefuseEmptyDataFolder);
    cli.add_option("--seed", options.seed, "Makes the prizes repeatable");
    CLI11_PARSE(cli, argc, argv);

    try {
        Serve(std::move(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pelmora-server: %s\n", error.what());
        return 1;
    }
}
