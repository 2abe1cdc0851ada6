#pragma once

#include <chrono>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/process.h"

namespace platform {

class Component;

/// A point of the frame at which other layers do their work. Each listener has its own catch boundary.
class FrameHook {
public:
    /// A listener that is already there is not added again.
    void Add(Action<> listener);
    void Remove(const Action<>& listener);

    template <class Owner, class Target>
    void Add(const Owner& owner, Target target) {
        Add(Action<>(owner, std::move(target)));
    }
    template <class Owner, class Target>
    void Remove(const Owner& owner, Target target) {
        Remove(Action<>(owner, std::move(target)));
    }

private:
    friend class Engine;
    bool Has(const Action<>& listener) const;
    void Run(const char* where);

    std::vector<Action<>> listeners_;
};

/// The frame loop. One frame runs, in this order: the clocks and the input; the host's messages; `onPoll`;
/// `onInput`; the components' first-frame, fixed-step and frame hooks; routines; tweens; `onFrame`; the
/// components' late hooks; `onLateFrame`; destructions; `onDraw`; the routines that wait for the end of the
/// frame; destructions again.
class Engine : public ProcessWide<Engine> {
public:
    /// For sockets, transfers and the in-process server.
    FrameHook onPoll;
    /// For those who read `Input::Events()`.
    FrameHook onInput;
    FrameHook onFrame;
    FrameHook onLateFrame;
    /// Left out of frames that nobody looks at, so it must change no game state.
    FrameHook onDraw;
    /// After the components' quit hooks, before the scene is destroyed.
    FrameHook onQuit;
    /// Between frames of real time, every half millisecond while `isAnswerDue` holds: for sockets and the
    /// in-process server, so that an answer is read when it arrives.
    FrameHook onRest;
    /// At the start of a rest with at least half a frame left, for work done ahead of need. A listener takes
    /// one step that is far shorter than that.
    FrameHook onIdle;
    /// Set by the network. While it is empty or false, a rest is plain sleep.
    Delegate<bool()> isAnswerDue;
    /// Set with the window: sleeps until the time that it is given, handling the window's events as they
    /// come, and is true as soon as the window must be drawn again. While it is empty, sleep is plain.
    Delegate<bool(std::chrono::steady_clock::time_point)> awaitWindow;

    static constexpr int kDefaultFrameRate = 60;
    int targetFrameRate = kDefaultFrameRate;
    /// The length of one frame at the target rate.
    double FrameSeconds() const;
    /// When false, the real-time loop rests while the window has no focus.
    bool runInBackground = true;

    /// Runs one frame that lasted `realSeconds`.
    void RunFrame(double realSeconds, bool draw);
    /// Runs that much time in frames of the target rate, at least one, at full speed and without drawing.
    void Step(double seconds);
    /// One such frame.
    void StepFrame();
    /// Spends the real time until `until` between two frames, as `onRest` says, and is true when it ends
    /// early because the answers that were due have come or the window must be drawn again: the next frame
    /// should then handle them at once. Not inside a frame.
    bool Rest(std::chrono::steady_clock::time_point until);
    /// What a rest with time to spare does first, for a loop that does not sleep.
    void RunIdleStep() { onIdle.Run("Engine::onIdle"); }

    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);
    bool IsPaused() const { return paused_; }
    /// Tells the components; the frames go on, so that the connection stays alive.
    void SetPaused(bool paused);

    /// The loop ends after the current frame, and its program then calls `Quit`.
    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    /// The ordinary quit, once: quit hooks, destruction of the scene, saving of the preferences. Not inside a
    /// frame.
    void Quit();

private:
    template <class Call>
    static void ForEachComponent(const char* where, Call call);
    void RunFixedSteps();
    bool Sleep(std::chrono::steady_clock::time_point until);
    static void EndFrame();

    double unsteppedSeconds_ = 0;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace platform
