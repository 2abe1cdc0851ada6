/*
 * Wipes a disc, a square or the whole of a copied foil to one colour and keeps a grid of check
 * points as the measure of what is left. The constructor works out the disc's shape and lays the
 * grid once. A disc or square is clipped to the texture, filled, and then strikes check points
 * near its centre off the list.
 */
#include "app/games/scratch/scratch_cover.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ProjectApp {

ScratchCover::ScratchCover(const Texture& foil, int radius, Color eraseColor)
    : texture(foil.Copy()), radius_(radius), eraseColor_(eraseColor) {
    if (radius < 1 || radius > Texture::kMaxSide) throw std::invalid_argument("Unusable brush radius");
    // Distance 0 and the radius itself both get an entry, as `EraseDisc` looks up both: a radius
    // of 5 gives 5, 4, 4, 4, 3, 0.
    for (int dy = 0; dy <= radius; ++dy)
        reach_.push_back(static_cast<int>(std::sqrt(radius * radius - dy * dy)));
    GenPoint();
}

ScratchCover::Dab ScratchCover::EraseDisc(Pos centre) {
    const int width = texture->Width();
    const int endRow = std::min(centre.y + radius_, texture->Height());
    int pixels = 0;
    for (int row = std::max(centre.y - radius_, 0); row < endRow; ++row) {
        const int reach = reach_[static_cast<std::size_t>(std::abs(row - centre.y))];
        const int begin = std::max(centre.x - reach, 0);
        // The middle row would be one pixel longer than twice the radius without the second bound:
        // for radius 5 and centre.x 20 it covers 15 to 24.
        const int end = std::min({centre.x + reach + 1, centre.x + radius_, width});
        if (begin >= end) continue;
        texture->Fill({begin, row, end - begin, 1}, eraseColor_);
        if (begin == 0) texture->SetPixel(width - 1, row, eraseColor_);
        pixels += end - begin;
    }
    return {pixels, TakeCheckPoints(centre, pixels)};
}

ScratchCover::Dab ScratchCover::EraseSquare(Pos centre, int side) {
    const PixelRect whole{0, 0, texture->Width(), texture->Height()};
    const auto start = [side](int middle, int size) {
        const int corner = middle - side / 2;
        return corner >= 0 && corner < size ? corner : 0;
    };
    const PixelRect square =
        whole.Intersection({start(centre.x, whole.width), start(centre.y, whole.height), side, side});
    texture->Fill(square, eraseColor_);
    return {square.width * square.height, TakeCheckPoints(centre, 1)};
}

void ScratchCover::EraseAll() {
    // The check points stay in the list, so `CheckPoints` does not become empty through this call.
    texture->Fill({0, 0, texture->Width(), texture->Height()}, eraseColor_);
}

void ScratchCover::GenPoint() {
    // An exact half goes to the even neighbour.
    const auto cellsAcross = [this](float size) { return std::lrint(size / static_cast<float>(radius_)); };
    // Starting at 1 keeps the first row and column free: a width of 100 with radius 30 makes 3
    // cells, so points lie at 30 and 60.
    for (int i = 1; i < cellsAcross(texture->Size().x); ++i) {
        for (int j = 1; j < cellsAcross(texture->Size().y); ++j) _list.push_back({i * radius_, j * radius_});
    }
}

int ScratchCover::TakeCheckPoints(Pos centre, int atMost) {
    int taken = 0;
    for (auto point = _list.begin(); point != _list.end() && taken < atMost;) {
        if (std::abs(point->x - centre.x) < radius_ && std::abs(point->y - centre.y) < radius_) {
            point = _list.erase(point);
            ++taken;
        } else {
            ++point;
        }
    }
    return taken;
}

}  // namespace ProjectApp
