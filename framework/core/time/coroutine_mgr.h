#pragma once

#include <memory>

#include "framework/core/managers/mono_mgr.h"
#include "platform/engine/routine.h"

namespace Astrolith {

/// Runs the routines of code that is no component itself: `CoroutineMgr::Instance()->StartRoutine(...)`.
/// They end with the managers, so a routine holds what it needs by Ref or Weak.
class CoroutineMgr : public BaseMonoMgr<CoroutineMgr> {
public:
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutine() { StopAllRoutines(); }
    /// With 0 frames or fewer the action runs inside this call.
    void WaitForFrames(int frames, Action<> action);

protected:
    void OnDestroyed() override;
};

/// The common pauses of routines: `co_await YieldConst::WaitFor1s;`
struct YieldConst {
    static constexpr float Time1s = 1;
    static constexpr float Time3s = 3;
    static constexpr float Time5s = 5;
    static constexpr float Time100ms = 0.1f;
    static constexpr float Time300ms = 0.3f;
    static constexpr float Time500ms = 0.5f;

    static constexpr Wait WaitForNextFrame = Wait::NextFrame();
    static constexpr Wait WaitForFrameEnd = Wait::EndOfFrame();
    static constexpr Wait WaitForPhysicsStep = Wait::FixedStep();
    static constexpr Wait WaitFor1s = Wait::Seconds(Time1s);
    static constexpr Wait WaitFor3s = Wait::Seconds(Time3s);
    static constexpr Wait WaitFor5s = Wait::Seconds(Time5s);
    static constexpr Wait WaitFor100ms = Wait::Seconds(Time100ms);
    static constexpr Wait WaitFor300ms = Wait::Seconds(Time300ms);
    static constexpr Wait WaitFor500ms = Wait::Seconds(Time500ms);
    static constexpr Wait WaitForRealtime1s = Wait::RealSeconds(Time1s);
};

/// The values are the thread's niceness. Raising it needs a privilege; without that it stays normal.
enum class ThreadPriority { Lowest = 10, BelowNormal = 5, Normal = 0, AboveNormal = -5, Highest = -10 };

/// Runs an action on a worker thread and keeps a routine waiting until it has ended.
///
///     WaitForThreadedTask unzip({this, &Updater::Unzip}, ThreadPriority::AboveNormal);
///     co_await unzip;
class WaitForThreadedTask final : public PolledWait {
public:
    explicit WaitForThreadedTask(Action<> action, ThreadPriority priority = ThreadPriority::Normal);
    /// Waits for the action: a thread cannot be stopped safely.
    ~WaitForThreadedTask() override;

    bool KeepWaiting() const override;
    /// The action has ended by throwing, which is logged.
    bool HasFailed() const;

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace Astrolith
