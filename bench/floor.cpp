#include <SDL.h>

#include "bench/harness.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

SDL_Texture* FullScreenPicture(SDL_Renderer* renderer, Uint32 color, SDL_BlendMode blend) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(pixels, nullptr, color);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, pixels->format->format, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_FreeSurface(pixels);
    return texture;
}

void DrawTwoPictures(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    SDL_Texture* opaque = FullScreenPicture(renderer, 0xff4a1d9e, SDL_BLENDMODE_NONE);
    SDL_Texture* translucent = FullScreenPicture(renderer, 0x80ffd23f, SDL_BLENDMODE_BLEND);
    for ([[maybe_unused]] auto iteration : state) {
        SDL_RenderCopy(renderer, opaque, nullptr, nullptr);
        SDL_RenderCopy(renderer, translucent, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

const bench::Registration floorCase({bench::kFloor, DrawTwoPictures});

}  // namespace
