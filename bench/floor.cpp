/*
 * Composes two full-screen pictures with SDL's software renderer on a surface in memory, so no
 * window takes part. The constructor prepares everything once, and what gets timed, by the case's
 * loop or by BestMilliseconds, is Draw.
 */
#include "bench/floor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "bench/harness.h"

namespace bench {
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
    FloorDrawing floor;
    for ([[maybe_unused]] auto iteration : state) floor.Draw();
}

const Registration floorCase({kFloor, DrawTwoPictures});

}  // namespace

// The members are initialised in the order the header declares them, which matters: the renderer
// needs screen_, and both textures need the renderer.
FloorDrawing::FloorDrawing()
    : screen_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(screen_)),
      opaque_(FullScreenPicture(renderer_, 0xff4a1d9e, SDL_BLENDMODE_NONE)),
      translucent_(FullScreenPicture(renderer_, 0x80ffd23f, SDL_BLENDMODE_BLEND)) {}

FloorDrawing::~FloorDrawing() {
    // This also frees the renderer's two textures. The surface goes last because the renderer
    // draws into it.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(screen_);
}

void FloorDrawing::Draw() {
    // Covers the previous frame, so the translucent picture (alpha 0x80, 128 of 255) blends over
    // the same pixels each time.
    SDL_RenderCopy(renderer_, opaque_, nullptr, nullptr);
    SDL_RenderCopy(renderer_, translucent_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

double FloorDrawing::BestMilliseconds(int times) {
    double best = INFINITY;
    for (int time = 0; time < times; ++time) {
        const double start = CpuMilliseconds();
        Draw();
        best = std::min(best, CpuMilliseconds() - start);
    }
    return best;
}

}  // namespace bench
