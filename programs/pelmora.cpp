#include <exception>

#include "platform/base/log.h"
#include "platform/engine/desktop_loop.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/sound.h"
#include "platform/net/http.h"
#include "programs/common/driver.h"
#include "programs/common/game.h"

namespace {

/// Logs each new set of views once it has been drawn. `pelmora-bench` times the start by these lines.
void LogViewsOnScreen() {
    const auto lastLine = platform::Make<std::string>();
    platform::Engine::Get().onDraw.Add(platform::ProcessOwner(), [lastLine] {
        std::string line;
        for (const std::string& view : programs::Driver::Views()) line += " " + view;
        if (std::exchange(*lastLine, line) != line) platform::Log::Info("[Display]On screen:" + line);
    });
}

/// Once the first frame is on the screen, the local server reads its tables and accounts, long before the
/// client first asks for them; then the sound device and HTTP load their libraries on threads of their own,
/// beside nothing that the first frame needs. Nothing is loaded to be heard or fetched before the lobby, so
/// the frames never wait for them. What stops the server ends the game, as it would have before the window
/// opened.
void LoadTheRestAfterFirstFrame(programs::Game& game, const platform::Ref<std::exception_ptr>& failure) {
    const auto frames = platform::Make<int>(0);
    platform::Engine::Get().onPoll.Add(&game, [&game, frames, failure] {
        // Counts up to the poll of the second frame, which follows the first drawing, and stays there.
        if (*frames == 2 || ++*frames < 2) return;
        try {
            game.OpenServer();
        } catch (const std::exception&) {
            *failure = std::current_exception();
            return platform::Engine::Get().RequestQuit();
        }
        platform::Sound::OpenDevice();
        platform::LoadHttpAside();
    });
}

}  // namespace

int main(int argc, char** argv) {
    return programs::RunGameProgram(argc, argv, /*isDriven=*/false, [](programs::Game& game) {
        platform::Display::Get().OpenWindow("Pelmora");
        if (game.Options().isVerbose) LogViewsOnScreen();
        const auto failure = platform::Make<std::exception_ptr>();
        LoadTheRestAfterFirstFrame(game, failure);
        game.Launch();
        platform::RunDesktopLoop();
        if (*failure) std::rethrow_exception(*failure);
    });
}
