/*
 * Feeds SDL's event queue into the engine and runs frames on a fixed beat. Events pass through
 * Handle, which posts an InputEvent or changes the engine's focus, pause or quit state. The frame
 * loop empties the queue before a frame, and AwaitWindowEvents handles what comes during a wait.
 * Signals take another way: the handler sets a flag, which the onPoll listener and the loop's
 * condition read later.
 */
#include "platform/engine/desktop_loop.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/engine/device.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

// A signal handler can reach nothing but a plain global.
std::atomic<bool> quitSignalArrived;

Vec2 OnScreen(int x, int y) {
    return Display::Get().WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
}

// Printable keys give None because SDL sends their characters separately as SDL_TEXTINPUT.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::LineStart;
        case SDLK_END:
            return Key::LineEnd;
        default:
            return Key::None;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& pressed = event.keysym;
    // A paste is posted as Text, so it arrives just as typed characters do.
    if ((pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) ||
        (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT))) {
        Input::Get().Post({.kind = Kind::Text, .text = Device::Clipboard()});
        return;
    }
    const Key key = KeyOf(pressed.sym);
    // A held Escape counts once, while held arrows or Backspace go on repeating.
    if (key == Key::None || (key == Key::Back && event.repeat)) return;
    Input::Get().Post({.kind = Kind::KeyDown, .key = key});
}

void HandleWindow(const SDL_WindowEvent& event) {
    Engine& engine = Engine::Get();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return engine.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return engine.SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED:
            return engine.SetPaused(true);
        // A minimised window can come back straight to its maximised state, so either event ends
        // the pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return engine.SetPaused(false);
        default:
            return;
    }
}

void Handle(const SDL_Event& event) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT:
            return Engine::Get().RequestQuit();
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        case SDL_KEYDOWN:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return input.Post({.kind = Kind::Text, .text = event.text.text});
        case SDL_MOUSEMOTION:
            return input.Post(
                {.kind = Kind::PointerMove, .position = OnScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            // The wheel turns at the pointer's last posted position, already in screen pixels;
            // preciseY keeps fractions of a notch.
            return input.Post(
                {.kind = Kind::Wheel, .position = input.LastPostedPosition(), .wheel = event.wheel.preciseY});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.Post(
                {.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                 .position = OnScreen(event.button.x, event.button.y)});
        default:
            return;
    }
}

}  // namespace

void CatchQuitSignals() {
    // Cleared before the handlers are installed, since clearing it afterwards could lose a signal
    // that came in between.
    quitSignalArrived = false;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalArrived = true; });
    // The quit is requested from the poll, because a signal handler may not run ordinary engine
    // code.
    Engine::Get().onPoll.Add([] {
        if (quitSignalArrived) Engine::Get().RequestQuit();
    });
}

bool HasQuitSignalArrived() {
    return quitSignalArrived;
}

void PumpWindowEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

bool AwaitWindowEvents(std::chrono::steady_clock::time_point until) {
    using Milliseconds = std::chrono::milliseconds;
    for (SDL_Event event;;) {
        // SDL waits in whole milliseconds, and looks without waiting for less; what is left then is slept.
        const auto left = std::chrono::duration_cast<Milliseconds>(until - std::chrono::steady_clock::now());
        // The time left is worked out anew for each event, so a stream of them cannot push the
        // deadline back. The clamp to 0 matters: SDL takes -1 as a wait without end.
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(std::max(left, Milliseconds(0)).count()))) break;
        Handle(event);
        // The event has been handled by now; later ones stay queued for the next pump.
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_EXPOSED))
            return true;
    }
    std::this_thread::sleep_until(until);
    return false;
}

std::chrono::steady_clock::time_point NextBeat(std::chrono::steady_clock::time_point beat,
                                               std::chrono::steady_clock::time_point now,
                                               std::chrono::steady_clock::duration period) {
    beat += period;
    // Rounds the lateness up to whole periods. With a beat of 100, a period of 16 and now at 150,
    // the next beat is 116, which is 34 late; (34 + 15) / 16 = 3 periods lead to 164. A beat that
    // falls exactly on now is kept. The period must not be zero.
    if (beat < now) beat += (now - beat + period - std::chrono::steady_clock::duration(1)) / period * period;
    return beat;
}

void RunDesktopLoop() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Engine& engine = Engine::Get();

    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!engine.IsQuitRequested() && !HasQuitSignalArrived()) {
        PumpWindowEvents();
        const auto now = Clock::now();
        // Measured from start to start, so it includes the rest. It is taken even when no frame
        // runs, so time spent without focus does not reach the next frame as one huge step.
        const Seconds elapsed = now - std::exchange(lastFrame, now);
        if (engine.runInBackground || engine.HasFocus()) engine.RunFrame(elapsed.count(), !engine.IsPaused());
        // Frames keep to a fixed beat, which goes on after a late one without a burst to catch up, and starts
        // anew after an early one, which an answer brings.
        nextFrame = NextBeat(nextFrame, Clock::now(),
                             std::chrono::duration_cast<Clock::duration>(Seconds(engine.FrameSeconds())));
        if (engine.Rest(nextFrame)) nextFrame = Clock::now();
    }
}

}  // namespace platform
