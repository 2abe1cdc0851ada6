#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/raster/bitmap.h"

namespace platform {

/// The window that shows the phone's screen, as large as fits and between black bars.
class DesktopWindow {
public:
    /// Throws when there is no display.
    DesktopWindow(const std::string& title, Vec2 screenSize);
    ~DesktopWindow();

    /// Reads what the display has told since the window's events were last handled, so that a new size is
    /// known before a frame is painted. The events themselves wait for the next `PumpWindowEvents`.
    void Refresh();
    /// Where a screen of that shape lies, in the window's physical pixels.
    PixelRect Viewport(Vec2 screenSize) const;
    /// From the coordinates of mouse events to screen pixels.
    Vec2 ToScreen(Vec2 point, Vec2 screenSize) const;
    /// The window's own pixels where the viewport lies, when they have the frame's format, so that a frame
    /// painted there is shown without a copy. Each change of size makes new ones between black bars, which
    /// are handed out once; null when they are unchanged or the window's format differs.
    std::optional<Bitmap> NewCanvas(const PixelRect& viewport);
    /// Shows `frame`, which has the viewport's size and differs from the last one only in `changed`.
    void Present(const Bitmap& frame, const PixelRect& changed, const PixelRect& viewport);

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace platform
