#include "platform/engine/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/engine/raster/bitmap.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("Cannot open a window (" + reason + "). Without a display, use pelmora-drive.");
}

/// SDL falls back on a driver that shows nothing; that will do only for someone who asked for it.
bool HasRealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

PixelRect Fitted(Vec2 shape, Vec2 room) {
    const PixelRect fitted = PixelRect::Nearest(Rect::At({}, room).Fitted(shape));
    return {fitted.x, fitted.y, std::max(fitted.width, 1), std::max(fitted.height, 1)};
}

PixelRect InitialSize(Vec2 screenSize) {
    // Leaves room for the title bar, which the usable bounds do not count.
    constexpr float share = 0.92f;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Fitted(screenSize, screenSize);
    const Rect room = Rect::At({}, PixelRect{0, 0, usable.w, usable.h}.ToRect().Size() * share);
    return Fitted(screenSize, room.Intersection(Rect::At({}, screenSize)).Size());
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

struct DesktopWindow::Handles {
    Handles() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
        SDL_AddEventWatch(NoteEvent, this);
    }

    ~Handles() {
        SDL_DelEventWatch(NoteEvent, this);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static int NoteEvent(void* handles, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT || event->type == SDL_RENDER_DEVICE_RESET)
            static_cast<Handles*>(handles)->isStale = true;
        return 0;
    }

    Vec2 PhysicalSize() const {
        PixelRect area;
        SDL_GetRendererOutputSize(renderer, &area.width, &area.height);
        return area.ToRect().Size();
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// Belongs to `renderer`.
    SDL_Texture* texture = nullptr;
    PixelRect textureArea;
    /// The window was uncovered or resized, so all of it must be shown again.
    std::atomic<bool> isStale = true;
};

DesktopWindow::DesktopWindow(const std::string& title, Vec2 screenSize)
    : handles_(std::make_unique<Handles>()) {
    if (!HasRealDisplay()) Fail("there is no display");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const PixelRect size = InitialSize(screenSize);
    handles_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!handles_->window) Fail(SDL_GetError());
    // Without flags SDL takes the first renderer that works, and the software one comes last.
    handles_->renderer = SDL_CreateRenderer(handles_->window, -1, 0);
    if (!handles_->renderer) Fail(SDL_GetError());
    SDL_SetWindowMinimumSize(handles_->window, size.width / 4 + 1, size.height / 4 + 1);
}

DesktopWindow::~DesktopWindow() = default;

PixelRect DesktopWindow::Viewport(Vec2 screenSize) const {
    return Fitted(screenSize, handles_->PhysicalSize());
}

Vec2 DesktopWindow::ToScreen(Vec2 point, Vec2 screenSize) const {
    int width = 0;
    SDL_GetWindowSize(handles_->window, &width, nullptr);
    const float density = handles_->PhysicalSize().x / static_cast<float>(std::max(width, 1));
    const Rect viewport = Viewport(screenSize).ToRect();
    return (point * density - viewport.Position()) *
           Vec2{screenSize.x / viewport.width, screenSize.y / viewport.height};
}

void DesktopWindow::Present(const Bitmap& frame, const PixelRect& changed, const PixelRect& viewport) {
    Handles& sdl = *handles_;
    if (sdl.textureArea != frame.Area()) {
        if (sdl.texture) SDL_DestroyTexture(sdl.texture);
        sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                        frame.Width(), frame.Height());
        sdl.textureArea = frame.Area();
        sdl.isStale = true;
    }
    const SDL_Rect upload = ToSdl(sdl.isStale.exchange(false) ? frame.Area() : changed);
    if (SDL_RectEmpty(&upload)) return;

    const SDL_Rect target = ToSdl(viewport);
    SDL_UpdateTexture(sdl.texture, &upload, frame.Row(upload.y) + upload.x,
                      frame.Width() * int{sizeof(Pixel)});
    SDL_RenderClear(sdl.renderer);
    SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, &target);
    SDL_RenderPresent(sdl.renderer);
}

}  // namespace platform
