/*
 * Erases a disc by visiting each pixel of the square around its centre, on its own copies of a
 * cover's texture and check points, so that both can be compared with the cover after the same
 * strokes.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/games/scratch/scratch_cover.h"

/// What a disc of `ScratchCover` means, spelled out pixel by pixel: the measure of its results and its speed.
struct PerPixelBrush {
    /// Starts from the same picture and check points as that cover.
    PerPixelBrush(const ProjectApp::ScratchCover& cover, int radius)
        : texture(cover.texture->Copy()), checkPoints(cover.CheckPoints()), radius(radius) {}

    void EraseDisc(ProjectApp::Pos centre) {
        using platform::Color;
        // The upper bound is excluded: radius 2 visits -2 to 1. Offset (-2, 0) has length 2 and is
        // erased, (-2, -1) has about 2.24 and is not.
        for (int dy = -radius; dy < radius; ++dy) {
            const int row = centre.y + dy;
            if (row < 0 || row >= texture->Height()) continue;
            for (int dx = -radius; dx < radius; ++dx) {
                const int column = centre.x + dx;
                if (column < 0 || column >= texture->Width()) continue;
                const platform::Vec2 offset{static_cast<float>(dx), static_cast<float>(dy)};
                if (offset.Length() > static_cast<float>(radius)) continue;

                // Clearing the first column also clears the last one in the same row.
                if (column == 0) texture->SetPixel(texture->Width() - 1, row, Color::Clear());
                texture->SetPixel(column, row, Color::Clear());
                // Each erased pixel removes at most one check point, the first in list order
                // within reach. Reach is a square around the centre, borders excluded, not the
                // disc.
                const auto caught =
                    std::find_if(checkPoints.begin(), checkPoints.end(), [&](const auto& point) {
                        return std::abs(point.x - centre.x) < radius && std::abs(point.y - centre.y) < radius;
                    });
                if (caught != checkPoints.end()) checkPoints.erase(caught);
            }
        }
    }

    platform::Ref<platform::Texture> texture;
    std::vector<ProjectApp::Pos> checkPoints;
    int radius;
};
