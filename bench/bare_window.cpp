#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

// What the game's start is compared with: a program that only shows the picture it is given, by the same
// direct road to the window as the game.
int main(int argc, char** argv) {
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 720, 1280, SDL_WINDOW_RESIZABLE);
    if (SDL_BlitScaled(IMG_Load(argv[1]), nullptr, SDL_GetWindowSurface(window), nullptr) != 0) return 1;
    SDL_UpdateWindowSurface(window);
    std::fputs("On screen\n", stderr);
    SDL_Quit();
}
