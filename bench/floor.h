#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bench {

/// Bare SDL drawing one opaque and one translucent full-screen picture of 720x1280: the unit of most figures.
class FloorDrawing {
public:
    FloorDrawing();
    FloorDrawing(const FloorDrawing&) = delete;
    ~FloorDrawing();

    void Draw();
    /// The best of a few drawings in a row, in processor milliseconds, for a time taken just before.
    double BestMilliseconds(int times = 5);

private:
    SDL_Surface* screen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* opaque_ = nullptr;
    SDL_Texture* translucent_ = nullptr;
};

}  // namespace bench
