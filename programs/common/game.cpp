#include "programs/common/game.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "app/shell/main_launcher.h"
#include "app/shell/register/config_mgr_register.h"
#include "framework/core/app/app_const.h"
#include "framework/core/app/engine_launcher.h"
#include "framework/core/managers/app_obj_const.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/engine/crash_agent.h"
#include "platform/engine/desktop_loop.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/screen.h"
#include "platform/engine/time.h"
#include "platform/net/network.h"
#include "programs/common/driver.h"
#include "server/local_server.h"

namespace programs {

using namespace platform;

namespace {

/// What a phone's package manager would know of the installed app, read as the framework reads it at the
/// launch, so that both take the same file.
HostSettings DescribeInstalledApp() {
    try {
        Astrolith::AppInfoParser::InitAppInfoConst();
    } catch (const std::exception& error) {
        throw std::runtime_error(
            Format("the assets in {0} cannot start the game: {1}", Device::AssetsFolder(), error.what()));
    }
    const Astrolith::AppInfoConst& info = Astrolith::AppInfoConst::Get();
    return {.methodPrefix = "Vornelle",
            .receiver = Astrolith::AppObjConst::Channel,
            .packageName = "com.Brisken.Pelmora",
            .version = info.AppVersion,
            .versionCode = static_cast<int>(info.BundleVersionCode)};
}

}  // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {}

Game::~Game() = default;

void Game::OnCreated() {
    Log::SetVerbose(options_.isVerbose);
    Device::SetDataFolder(options_.dataFolder);
    Screen::SetResolution(options_.screenWidth, options_.screenHeight);
    if (options_.seed) Random::Seed(*options_.seed);
    if (options_.isDriven) DeviceClock::Drive(DeviceClock::UnixMilliseconds());

    HostSettings app = DescribeInstalledApp();
    app.isDebug = options_.isDebug;
    app.isDriven = options_.isDriven;
    Device::Facts().productName = "Pelmora";
    Device::Facts().companyName = "Brisken";
    Device::Facts().appVersion = app.version;
    NativeBridge::Get().host = host_ = Make<DesktopHost>(std::move(app));

    const bool isServerLocal = options_.serverUrl.empty();
    if (isServerLocal) StartServer();
    // A crash from here on leaves a report; the login adds the player and the rest of the tags. After the
    // local server, which names a data folder that cannot be written in the one line that ends the start.
    CrashAgent::Get().SetDefaults("", Device::Facts().appVersion, "", 0);
    CrashAgent::Get().EnableExceptionHandler();
    Settings::Get().serverUrlOverride = isServerLocal ? server_->Url() : options_.serverUrl;
    SetNetworkPacing(options_.isDriven && !isServerLocal);
    Engine::Get().onPoll.Add(this, &Game::PollServer);
    Engine::Get().onRest.Add(this, &Game::PollServer);
}

void Game::Launch() {
    // The client starts inside catch boundaries, so the log is where a failure shows.
    const Ref<Object> watcher = Make<Object>();
    const Ref<bool> hasFailed = Make<bool>(false);
    Log::AddListener(
        {watcher, [hasFailed](const LogEntry& entry) { *hasFailed |= entry.kind == LogKind::Exception; }});
    ProjectApp::MainLauncher::Main();
    if (*hasFailed) throw std::runtime_error("the game could not start");
    if (!options_.greetings.empty()) Driver::CloseGreetings(options_.greetings);
}

void Game::OpenServer() {
    if (server_) server_->Open();
}

server::LocalServer& Game::Server() const {
    if (!server_) throw std::logic_error("no local server is running");
    return *server_;
}

void Game::StopServer() {
    server_.reset();
}

void Game::StartServer() {
    try {
        server_ = std::make_unique<server::LocalServer>(server::LocalServer::Options{
            .port = serverPort_,
            .dataFolder = Device::DataFolder() + "/server",
            .assetsFolder = Device::AssetsFolder(),
            .clock = [] { return static_cast<double>(DeviceClock::UnixMilliseconds()) / 1000; },
            .seed = options_.seed,
            .keepsJournal = options_.keepsJournal,
            .checkTables = ProjectApp::ConfigMgrRegister::CheckTables,
            .opensLater = options_.opensServerLater});
    } catch (const server::DataFolderInUse& error) {
        if (error.holder.starts_with("pelmora-server "))
            throw std::runtime_error(
                Format("{0}/server is in use by {1}: give the game a --data-dir of its own, "
                       "or play on that server with --server",
                       Device::DataFolder(), error.holder));
        throw std::runtime_error(
            Format("{0} is in use by another game{1}: give each game a --data-dir of its own, "
                   "or let them play on one pelmora-server with --server",
                   Device::DataFolder(), error.holder.empty() ? "" : ", " + error.holder));
    }
    serverPort_ = server_->Port();
}

void Game::PollServer() {
    if (server_) server_->Poll();
}

void Game::Quit() {
    Engine::Get().Quit();
    // What the client sent on its way out still has to be booked.
    PollServer();
}

int RunGameProgram(int argc, const char* const* argv, bool isDriven, void (*play)(Game&)) {
    const auto parsed = ParseGameOptions(argc, argv, isDriven);
    if (const auto* status = std::get_if<ExitStatus>(&parsed)) return status->code;

    int status = EXIT_SUCCESS;
    try {
        std::signal(SIGPIPE, SIG_IGN);
        CatchQuitSignals();
        GameOptions options = std::get<GameOptions>(parsed);
        // The window's first frame does not wait for the local server's tables and accounts.
        options.opensServerLater = !isDriven;
        const Ref<Game> game = Make<Game>(std::move(options));
        play(*game);
        game->Quit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    TearDownProcess();
    return status;
}

}  // namespace programs
