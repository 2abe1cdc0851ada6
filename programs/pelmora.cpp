#include "platform/base/log.h"
#include "platform/engine/desktop_loop.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/sound.h"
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

/// Once the first frame is on the screen, so that the mixer's libraries load beside nothing that it needs.
/// Nothing is loaded to be heard before the lobby, so the frames never wait for the device.
void OpenSoundAfterFirstFrame() {
    const auto frames = platform::Make<int>(0);
    platform::Engine::Get().onPoll.Add(platform::ProcessOwner(), [frames] {
        if (*frames < 2 && ++*frames == 2) platform::Sound::OpenDevice();
    });
}

}  // namespace

int main(int argc, char** argv) {
    return programs::RunGameProgram(argc, argv, /*isDriven=*/false, [](programs::Game& game) {
        platform::Display::Get().OpenWindow("Pelmora");
        if (game.Options().isVerbose) LogViewsOnScreen();
        OpenSoundAfterFirstFrame();
        game.Launch();
        platform::RunDesktopLoop();
    });
}
