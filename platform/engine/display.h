#pragma once

#include <memory>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/process.h"
#include "platform/base/ref.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/geometry.h"

namespace platform {

class DesktopWindow;
class DrawingAhead;
class Renderer;
class Texture;

/// Turns the scene, the stage and the host's overlays into pixels, in a window or without one.
class Display : public ProcessWide<Display> {
public:
    Display();
    ~Display();

    /// Raised for every frame that is drawn, after the cameras and canvases have added theirs. A listener
    /// sets its `DrawOrder`, then adds what it shows.
    Event<DrawList&> onCollect;

    /// Opens a resizable window in the shape of the screen, as large as fits the display, and shows the
    /// engine's drawn frames in it. Throws when there is no display.
    void OpenWindow(const std::string& title);
    /// From the coordinates of mouse events to screen pixels, both from the top left.
    Vec2 WindowToScreen(Vec2 point) const;

    /// Paints what has changed since the last call and shows it in the window, if there is one. False when
    /// nothing had changed.
    bool DrawFrame();
    /// Draws `list` ahead of its time for the window's frames, as `DrawingAhead` says.
    std::unique_ptr<DrawingAhead> DrawAhead(DrawList& list, bool keepsSizes = true) const;
    /// The bytes of the pictures that drawing `list` in the window's frames would decode.
    std::size_t BytesToDecode(DrawList& list) const;
    /// Renders the glyphs of the text of `list` as the window's frames would, as `DrawingAhead` says.
    void RenderGlyphsAhead(DrawList& list) const;
    /// The screen as it is now, at the screen's own resolution.
    Ref<Texture> Capture();
    /// The last drawn frame as it was painted, piece by piece, at the window's resolution. Unless a change
    /// has come since, it holds the same pixels as a capture at that resolution.
    Ref<Texture> Shown() const;

private:
    DrawList& Collect();
    /// Where the frame goes in the window, or the screen without one.
    PixelRect Viewport() const;

    DrawList list_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DesktopWindow> window_;
};

}  // namespace platform
