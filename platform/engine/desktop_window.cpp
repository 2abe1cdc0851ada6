#include "platform/engine/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("Cannot open a window (" + reason + "). Without a display, use pelmora-drive.");
}

bool HasRealDisplay() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

PixelRect Fitted(Vec2 shape, Vec2 room) {
    const PixelRect fitted = PixelRect::Nearest(Rect::At({}, room).Fitted(shape));
    return {fitted.x, fitted.y, std::max(fitted.width, 1), std::max(fitted.height, 1)};
}

PixelRect InitialSize(Vec2 screenSize) {
    // Leaves room for the title bar, which the usable bounds do not count.
    constexpr float share = 0.92f;
    SDL_Rect usable;
    if (!HasRealDisplay() || SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Fitted(screenSize, screenSize);
    const Rect room = Rect::At({}, PixelRect{0, 0, usable.w, usable.h}.ToRect().Size() * share);
    return Fitted(screenSize, room.Intersection(Rect::At({}, screenSize)).Size());
}

}  // namespace

struct DesktopWindow::Handles {
    Handles() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
        SDL_AddEventWatch(NoteEvent, this);
    }

    ~Handles() {
        SDL_DelEventWatch(NoteEvent, this);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static int NoteEvent(void* handles, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT) static_cast<Handles*>(handles)->isStale = true;
        return 0;
    }

    /// A new one after every change of size.
    SDL_Surface& Surface() const {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) Fail(SDL_GetError());
        return *surface;
    }

    Vec2 PhysicalSize() const { return PixelRect{0, 0, Surface().w, Surface().h}.ToRect().Size(); }

    SDL_Window* window = nullptr;
    /// The window was uncovered or resized, so all of it must be shown again.
    std::atomic<bool> isStale = true;
    /// Where the last canvas was handed out: a surface's pixels, which a new surface may reuse, and the
    /// viewport in them.
    Pixel* canvas = nullptr;
    SDL_Rect canvasShape{};
    PixelRect canvasViewport;
};

DesktopWindow::DesktopWindow(const std::string& title, Vec2 screenSize)
    : handles_(std::make_unique<Handles>()) {
    // SDL falls back on a driver that shows nothing; that will do only for someone who asked for it.
    if (!HasRealDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) Fail("there is no display");
    // X11 takes finished pixels as they are. A graphics driver in between would only have to be loaded,
    // and would show whole frames where a corner has changed.
    if (SDL_GetCurrentVideoDriver() == std::string("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const PixelRect size = InitialSize(screenSize);
    handles_->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!handles_->window) Fail(SDL_GetError());
    handles_->Surface();
    SDL_SetWindowMinimumSize(handles_->window, size.width / 4 + 1, size.height / 4 + 1);
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::Refresh() {
    SDL_PumpEvents();
}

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

std::optional<Bitmap> DesktopWindow::NewCanvas(const PixelRect& viewport) {
    SDL_Surface& surface = handles_->Surface();
    // Both keep the frame's red, green and blue where it keeps them; the window ignores the alpha.
    const bool isAlike = surface.format->format == SDL_PIXELFORMAT_RGB888 ||
                         surface.format->format == SDL_PIXELFORMAT_ARGB8888;
    const SDL_Rect shape{0, 0, surface.w, surface.h};
    auto* pixels = static_cast<Pixel*>(surface.pixels);
    const bool isSame = pixels == handles_->canvas && SDL_RectEquals(&shape, &handles_->canvasShape) &&
                        viewport == handles_->canvasViewport;
    if (!isAlike || !pixels || surface.pitch % sizeof(Pixel) != 0 || isSame ||
        !PixelRect{0, 0, surface.w, surface.h}.Contains(viewport))
        return std::nullopt;

    handles_->canvas = pixels;
    handles_->canvasShape = shape;
    handles_->canvasViewport = viewport;
    handles_->isStale = true;
    SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
    const int pitch = surface.pitch / int{sizeof(Pixel)};
    return Bitmap::Over(pixels + static_cast<std::ptrdiff_t>(viewport.y) * pitch + viewport.x, viewport.width,
                        viewport.height, pitch);
}

void DesktopWindow::Present(const Bitmap& frame, const PixelRect& changed, const PixelRect& viewport) {
    const bool isStale = handles_->isStale.exchange(false);
    const PixelRect part = isStale ? frame.Area() : changed;
    if (part.IsEmpty()) return;

    SDL_Surface& surface = handles_->Surface();
    const int pitch = surface.pitch / int{sizeof(Pixel)};
    const Pixel* inPlace =
        static_cast<Pixel*>(surface.pixels) + static_cast<std::ptrdiff_t>(viewport.y) * pitch + viewport.x;
    if (frame.Row(0) == inPlace && frame.Row(1) == inPlace + pitch) {
        SDL_Rect target{viewport.x + part.x, viewport.y + part.y, part.width, part.height};
        SDL_UpdateWindowSurfaceRects(handles_->window, isStale ? &surface.clip_rect : &target, 1);
        return;
    }
    if (isStale) SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(frame.Row(part.y) + part.x), part.width, part.height, 32,
        frame.Width() * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGB888);
    SDL_Rect target{viewport.x + part.x, viewport.y + part.y, part.width, part.height};
    SDL_BlitSurface(pixels, nullptr, &surface, &target);
    SDL_FreeSurface(pixels);
    SDL_UpdateWindowSurfaceRects(handles_->window, isStale ? &surface.clip_rect : &target, 1);
}

}  // namespace platform
