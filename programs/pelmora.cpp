#include "platform/engine/desktop_loop.h"
#include "platform/engine/display.h"
#include "platform/engine/sound.h"
#include "programs/common/game.h"

int main(int argc, char** argv) {
    return programs::RunGameProgram(argc, argv, /*isDriven=*/false, [](programs::Game& game) {
        platform::Display::Get().OpenWindow("Pelmora");
        platform::Sound::OpenDevice();
        game.Launch();
        platform::RunDesktopLoop();
    });
}
