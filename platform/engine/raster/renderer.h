#pragma once

#include <vector>

#include "platform/engine/draw_list.h"
#include "platform/engine/raster/bitmap.h"
#include "platform/engine/raster/layer.h"

namespace platform {

/// Keeps a frame of pixels in step with a series of draw lists, painting only where a list differs from the
/// one before and only what is not hidden.
class Renderer {
public:
    /// Scales the list's screen to a frame of that size. Returns the pixels that were painted.
    PixelRect Draw(DrawList& list, int width, int height);
    const Bitmap& Frame() const { return frame_; }
    /// Paints in `frame` from now on, all of it at the next `Draw` of its size. Its memory has to stay
    /// until another takes its place.
    void PaintIn(Bitmap frame);

private:
    /// The pixels of the frame that a part of the command's rectangle can reach.
    PixelRect ReachOf(const DrawCommand& command, const Rect& part) const;
    PixelRect ChangeBetween(const DrawCommand& before, const DrawCommand& now) const;
    PixelRect FindDamage(const std::vector<DrawCommand>& commands) const;
    void Repaint(const PixelRect& damage);

    Bitmap frame_;
    /// Holds nothing that was painted.
    bool isBlank_ = true;
    /// From screen pixels to the frame's.
    Matrix view_;
    std::vector<DrawCommand> shown_;
    /// Holds provisional text, which is painted again even if nothing changes.
    PixelRect unsettled_;
    LayerMaker layers_;
};

}  // namespace platform
