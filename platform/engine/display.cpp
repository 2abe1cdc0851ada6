/*
 * Gathers the scene and the listeners' additions into one DrawList and has a Renderer paint it,
 * with or without a window. OpenWindow ties DrawFrame to the engine's draw event and lets the
 * engine's rests handle window events. All sizes for the window's frames come from Viewport, so
 * work done ahead matches what DrawFrame paints.
 */
#include "platform/engine/display.h"

#include "platform/base/frame.h"
#include "platform/engine/desktop_loop.h"
#include "platform/engine/desktop_window.h"
#include "platform/engine/engine.h"
#include "platform/engine/raster/drawing_ahead.h"
#include "platform/engine/raster/renderer.h"
#include "platform/engine/scene_drawing.h"
#include "platform/engine/screen.h"
#include "platform/engine/texture.h"

namespace platform {

Display::Display() : renderer_(std::make_unique<Renderer>()) {}

// Defined here, where Renderer and DesktopWindow are complete types, as their unique_ptrs need.
Display::~Display() = default;

void Display::OpenWindow(const std::string& title) {
    // Comes first because it throws without a display, and then nothing has been hooked to the
    // engine.
    window_ = std::make_unique<DesktopWindow>(title, Screen::Size());
    Engine::Get().onDraw.Add([] { Get().DrawFrame(); });
    Engine::Get().awaitWindow = &AwaitWindowEvents;
}

Vec2 Display::WindowToScreen(Vec2 point) const {
    return window_ ? window_->ToScreen(point, Screen::Size()) : point;
}

PixelRect Display::Viewport() const {
    return window_ ? window_->Viewport(Screen::Size()) : PixelRect{0, 0, Screen::Width(), Screen::Height()};
}

bool Display::DrawFrame() {
    // A resize that came during the frame is painted at the new size, not shown at the old one.
    if (window_) window_->Refresh();
    const PixelRect viewport = Viewport();
    // Painted in the window's own pixels, a frame needs no copy to be shown.
    if (window_) {
        if (std::optional<Bitmap> canvas = window_->NewCanvas(viewport))
            renderer_->PaintIn(std::move(*canvas));
    }
    const PixelRect changed = renderer_->Draw(Collect(), viewport.width, viewport.height);
    if (window_) window_->Present(renderer_->Frame(), changed, viewport);
    return !changed.IsEmpty();
}

std::unique_ptr<DrawingAhead> Display::DrawAhead(DrawList& list, bool keepsSizes) const {
    const PixelRect viewport = Viewport();
    return std::make_unique<DrawingAhead>(list, viewport.width, viewport.height, keepsSizes);
}

std::size_t Display::BytesToDecode(DrawList& list) const {
    const PixelRect viewport = Viewport();
    return DrawingAhead::BytesToDecode(list, viewport.width, viewport.height);
}

void Display::RenderGlyphsAhead(DrawList& list) const {
    const PixelRect viewport = Viewport();
    DrawingAhead::RenderGlyphs(list, viewport.width, viewport.height);
}

Ref<Texture> Display::Capture() {
    // A renderer of its own leaves the window's last frame, and what counts as changed since,
    // untouched.
    Renderer renderer;
    renderer.Draw(Collect(), Screen::Width(), Screen::Height());
    return Make<Texture>(Bitmap(renderer.Frame()));
}

Ref<Texture> Display::Shown() const {
    return Make<Texture>(Bitmap(renderer_->Frame()));
}

DrawList& Display::Collect() {
    // The list is reused, so a returned reference holds its content only until the next Collect,
    // which a capture also calls.
    list_.Reset(Screen::Size());
    Guarded("Drawing the scene", [this] { DrawScene(list_); });
    Guarded("Drawing the stage and overlays", [this] { onCollect(list_); });
    return list_;
}

}  // namespace platform
