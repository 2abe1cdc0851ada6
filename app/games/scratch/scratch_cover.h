#pragma once

#include <compare>
#include <vector>

#include "app/prelude.h"
#include "platform/engine/texture.h"

namespace ProjectApp {

/// A pixel of a cover, from its top left.
struct Pos {
    int x = 0;
    int y = 0;

    auto operator<=>(const Pos&) const = default;
};

/// A writable copy of a foil picture, and the grid of check points that tells how much of it is left.
/// What is erased shows after the texture's `Apply`.
class ScratchCover {
public:
    /// What one dab of a brush did.
    struct Dab {
        int pixels = 0;
        int checkPoints = 0;
    };

    /// `radius` is the brush's, and also the spacing of the check points; it must be positive.
    ScratchCover(const Texture& foil, int radius, Color eraseColor);

    /// Takes the check points that are less than the radius from the centre on both axes, though never more
    /// of them than it erases pixels. A row that is erased in the first column loses its last pixel too.
    Dab EraseDisc(Pos centre);
    /// A square that starts outside the cover is moved to its edge. Takes at most one check point.
    Dab EraseSquare(Pos centre, int side);
    void EraseAll();

    const std::vector<Pos>& CheckPoints() const { return _list; }

    const Ref<Texture> texture;

private:
    void GenPoint();
    int TakeCheckPoints(Pos centre, int atMost);

    const int radius_;
    const Color eraseColor_;
    /// How far the disc reaches to either side, by a row's distance from the centre.
    std::vector<int> reach_;
    /// The check points that are left, column by column.
    std::vector<Pos> _list;
};

}  // namespace ProjectApp
