/*
 * Drives the game frame by frame: it advances time, then runs hooks, components, routines and
 * tweens in a fixed order, and carries out destructions at set points. Real-time frames and
 * simulated steps share `RunFrame`, and `Rest` fills the real time between two frames. Components
 * join a frame in two stages, since the later passes skip those whose first-frame hook has not had
 * its turn.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/animation/tween.h"
#include "platform/base/frame.h"
#include "platform/engine/input.h"
#include "platform/engine/native_bridge.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"

namespace platform {

void FrameHook::Add(Action<> listener) {
    if (!Has(listener)) listeners_.push_back(std::move(listener));
}

void FrameHook::Remove(const Action<>& listener) {
    std::erase(listeners_, listener);
}

bool FrameHook::Has(const Action<>& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

void FrameHook::Run(const char* where) {
    std::erase_if(listeners_, [](const Action<>& listener) { return !listener; });
    // Runs over a copy, so that listeners may add or remove others meanwhile. One removed by an
    // earlier listener is skipped by the `Has` check, and one added waits for the next run.
    for (const Action<>& listener : std::vector(listeners_)) {
        if (Has(listener)) Guarded(where, [&] { listener(); });
    }
}

template <class Call>
void Engine::ForEachComponent(const char* where, Call call) {
    // The list only grows until the destructions, and what is added during this pass waits for the next.
    const std::vector<Ref<Component>>& components = Scene::Get().components_;
    // Goes by index because a call may add components and move the vector's storage.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.running_) Guarded(where, [&] { call(component); });
    }
}

void Engine::RunFrame(double realSeconds, bool draw) {
    Time::Advance(realSeconds);
    Input::Get().BeginFrame();
    NativeBridge::Get().Deliver();
    onPoll.Run("Engine::onPoll");
    onInput.Run("Engine::onInput");

    ForEachComponent("Component::OnFirstFrame", [](Component& component) {
        // The flag is set before the call, so a first-frame hook that throws is not tried again.
        if (!std::exchange(component.started_, true)) component.OnFirstFrame();
    });
    RunFixedSteps();
    ForEachComponent("Component::OnFrame", [](Component& component) {
        // A component added after the first-frame pass is not started yet and waits for the next
        // frame.
        if (component.started_) component.OnFrame();
    });
    Routines::Resume(Routines::Phase::Frame);
    Tween::AdvanceAll(Time::Delta());
    onFrame.Run("Engine::onFrame");
    ForEachComponent("Component::OnLateFrame", [](Component& component) {
        if (component.started_) component.OnLateFrame();
    });
    onLateFrame.Run("Engine::onLateFrame");

    // Comes before `onDraw`, so that what was destroyed in this frame is not drawn any more.
    Scene::Get().DestroyDue();
    if (draw) onDraw.Run("Engine::onDraw");
    Routines::Resume(Routines::Phase::EndOfFrame);
    EndFrame();
}

void Engine::RunFixedSteps() {
    // The remainder carries over to later frames. If the step were 0.02 s, a frame of 0.05 s would
    // run two steps and leave 0.01 s.
    for (unsteppedSeconds_ += Time::Delta(); unsteppedSeconds_ >= Time::kFixedStep;
         unsteppedSeconds_ -= Time::kFixedStep) {
        ForEachComponent("Component::OnFixedStep", [](Component& component) {
            if (component.started_) component.OnFixedStep();
        });
        Routines::Resume(Routines::Phase::FixedStep);
    }
}

void Engine::EndFrame() {
    Scene::Get().DestroyDue();
    RunEndOfFrame();
}

double Engine::FrameSeconds() const {
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

void Engine::StepFrame() {
    RunFrame(FrameSeconds(), false);
}

void Engine::Step(double seconds) {
    // The tolerance absorbs rounding: without it, a clock that ends a hair short of the goal would
    // cost one more frame.
    const double end = Time::RealNow() + seconds - Time::kTolerance;
    do {
        StepFrame();
    } while (Time::RealNow() < end && !quitRequested_);
}

bool Engine::Rest(std::chrono::steady_clock::time_point until) {
    constexpr auto kStep = std::chrono::microseconds(500);
    const std::chrono::duration<double> left = until - std::chrono::steady_clock::now();
    // At 60 frames per second this asks for at least 8.3 ms.
    if (left.count() >= FrameSeconds() / 2) RunIdleStep();
    if (!isAnswerDue()) return Sleep(until);
    for (auto now = std::chrono::steady_clock::now(); now < until && !quitRequested_;
         now = std::chrono::steady_clock::now()) {
        // Sleeps in short slices, so that `onRest` can look for answers in between; true here
        // means that the window must be drawn.
        if (Sleep(std::min(until, now + kStep))) return true;
        onRest.Run("Engine::onRest");
        if (!isAnswerDue()) return true;
    }
    return false;
}

bool Engine::Sleep(std::chrono::steady_clock::time_point until) {
    if (awaitWindow) return awaitWindow(until);
    std::this_thread::sleep_until(until);
    return false;
}

void Engine::SetFocus(bool focused) {
    // `exchange` yields the old value, so components hear of real changes only.
    if (std::exchange(focused_, focused) == focused) return;
    ForEachComponent("Component::OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    ForEachComponent("Component::OnPauseChanged", [paused](Component& c) { c.OnPauseChanged(paused); });
}

void Engine::Quit() {
    // Set before the hooks run, so that a hook that calls `Quit` again returns at once.
    if (std::exchange(hasQuit_, true)) return;
    quitRequested_ = true;
    ForEachComponent("Component::OnQuit", [](Component& component) { component.OnQuit(); });
    onQuit.Run("Engine::onQuit");
    Tween::KillAll();
    for (const Ref<SceneObject>& root : Scene::Get().Roots()) root->Destroy();
    EndFrame();
}

}  // namespace platform
