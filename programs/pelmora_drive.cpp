/*
 * Launches the game in driven mode and quits it once ServeCommands returns.
 */
#include "programs/common/commands.h"
#include "programs/common/game.h"

int main(int argc, char** argv) {
    return programs::RunGameProgram(argc, argv, /*isDriven=*/true, [](programs::Game& game) {
        game.Launch();
        programs::ServeCommands(game);
    });
}
