/*
 * Steps the engine through frames and compares the order of what happened with the order expected,
 * for component hooks, routines, quitting, clocks, input, placement and idle work. Probes and
 * routines append short notes to one trace owned by the fixture. Take hands the trace over and
 * empties it, so a test calls it before the stage that it wants to see alone. Exceptions from
 * callbacks don't stop the frame; they are gathered and read through TakeExceptions.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/engine/desktop_loop.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "tests/support/engine_test.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

/// Writes its hooks into a trace, and runs what the test gives it.
struct Probe : Component {
    explicit Probe(Trace* trace) : trace(*trace) {}

    void Note(const char* hook) {
        trace.push_back(Owner()->name + " " + hook);
        // The action leaves the map before it runs, so it runs once and may set a new one for the
        // same hook. The note is written first, so it stays in the trace even when the action
        // throws.
        if (const auto action = std::exchange(once[hook], {})) action();
    }
    void OnAttached() override { Note("attached"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnQuit() override { Note("quit"); }

    Trace& trace;
    std::map<std::string, std::function<void()>> once;
};

class FrameLoopTest : public EngineTest {
protected:
    // The parent is set before the component is added, so the attached and enabled notes, which
    // are written during this call, already see the final branch. The weak result lets a test
    // watch the probe go without keeping it alive.
    Weak<Probe> AddProbe(const char* name, const Ref<SceneObject>& parent = {}) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->SetParent(parent);
        return object->AddComponent<Probe>(&trace_);
    }
    Trace Take() { return std::exchange(trace_, {}); }

    Trace trace_;
};

TEST_F(FrameLoopTest, HooksFollowTheActiveStateOfTheWholeBranch) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    AddProbe("a", root);
    StepFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a attached", "a enabled", "a first", "a frame", "a frame"));

    root->SetActive(false);
    Step();
    // Find passes over an object whose parent is inactive.
    EXPECT_FALSE(Scene::Get().Find("a"));
    root->SetActive(true);
    Step();
    // The first-frame hook doesn't come again after the branch is switched back on.
    EXPECT_THAT(Take(), ElementsAre("a disabled", "a enabled", "a frame"));
}

TEST_F(FrameLoopTest, AnObjectDestroyedInItsOwnCallbackLastsUntilTheFrameEnds) {
    const Weak<Probe> parent = AddProbe("parent");
    const Weak<Probe> child = AddProbe("child", parent->Owner());
    const Weak<Probe> other = AddProbe("other");
    Step();
    Take();
    parent->once["frame"] = [&] {
        // Asking twice must not bring the hooks twice.
        parent->Owner()->Destroy();
        parent->Owner()->Destroy();
    };
    // This destroys the other probe's component and not its object, which is why the object is
    // still found at the end, without components. The request comes while the frame's destructions
    // are under way and is still met in the same round.
    child->once["destroyed"] = [&] { other->Destroy(); };

    StepFrames(2);

    EXPECT_THAT(Take(), ElementsAre("parent frame", "child frame", "other frame", "parent disabled",
                                    "parent destroyed", "child disabled", "child destroyed", "other disabled",
                                    "other destroyed"));
    EXPECT_FALSE(parent || child || other);
    EXPECT_TRUE(Scene::Get().Find("other")->Components().empty());
}

TEST_F(FrameLoopTest, ADestroyedObjectThatIsStillHeldRefusesToRejoinTheScene) {
    const Ref<SceneObject> object = SceneObject::Create("late");
    // Due after one second: still there at 0.9 and gone at 1.1. The reference held here keeps the
    // object itself alive, though it has left the scene.
    object->Destroy(1);
    Step(0.9);
    EXPECT_FALSE(object->IsDestroyed());
    Step(0.2);
    EXPECT_THAT(Scene::Get().Roots(), IsEmpty());
    EXPECT_THROW(object->SetParent(SceneObject::Create("parent")), std::logic_error);
    EXPECT_THROW(object->AddComponent<Component>(), std::logic_error);
}

TEST_F(FrameLoopTest, AThrowingCallbackSpoilsNeitherTheOthersNorTheNextFrame) {
    AddProbe("a")->once["frame"] = [] { throw std::runtime_error("in a component"); };
    AddProbe("b");
    Engine::Get().onPoll.Add([] {
        if (Time::FrameCount() == 1) throw std::runtime_error("in a hook");
    });
    Engine::Get().onPoll.Add(ProcessOwner(), [this] { trace_.push_back("poll"); });
    // Drops the attached and enabled notes, so that the trace begins with the first poll.
    Take();

    StepFrames(2);

    EXPECT_THAT(Take(), ElementsAre("poll", "a first", "b first", "a frame", "b frame", "poll", "a frame",
                                    "b frame"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("in a hook"), HasSubstr("in a component")));
}

TEST_F(FrameLoopTest, ASignalTakesTheOrdinaryQuit) {
    AddProbe("a");
    CatchQuitSignals();
    std::raise(SIGTERM);
    // A minute would be 3600 frames; the signal ends the stepping after the first.
    Step(60);
    // The handlers belong to the whole process, so the default ones are put back before other
    // tests run.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    EXPECT_EQ(Time::FrameCount(), 1);
    Take();

    Engine::Get().Quit();
    // A second quit adds no hooks to the trace.
    Engine::Get().Quit();
    EXPECT_THAT(Take(), ElementsAre("a quit", "a disabled", "a destroyed"));
}

TEST_F(FrameLoopTest, TheDeviceClockFollowsRealTimeAndGameTimeLeavesOutStalls) {
    Step(10);
    // Frames of a 60th of a second: 10 s make 600.
    EXPECT_EQ(Time::FrameCount(), 600);
    EXPECT_EQ(DeviceClock::UnixMilliseconds(), (kStartUnixSeconds + 10) * 1000);
    EXPECT_NEAR(Time::Now(), 10, 1e-6);

    // One frame that took 100 s: the device clock gains all of it, 10 + 100 = 110, and game time
    // less than a second.
    Engine::Get().RunFrame(100, false);
    EXPECT_LT(Time::Now(), 11) << "a stall must not skip game time";
    EXPECT_EQ(DeviceClock::UnixSeconds(), kStartUnixSeconds + 110);
}

TEST_F(FrameLoopTest, APressAndItsReleaseReachTheGameTogetherOrNotAtAll) {
    Input& input = Input::Get();
    PointerDown({10, 80});
    // The press decides for the pair. It reached the game, so its release does too, although the
    // interceptor now takes input.
    input.interceptor = [] { return true; };
    PointerUp();
    EXPECT_EQ(input.Events().size(), 1);
    EXPECT_FALSE(input.IsPointerHeld());

    PointerDown({10, 80});
    // The reverse: the press was taken, so the release stays away even with the interceptor gone.
    input.interceptor = {};
    PointerUp();
    EXPECT_THAT(input.Events(), IsEmpty());
}

TEST_F(FrameLoopTest, ReparentingKeepsTheLocalOrTheWorldPlacement) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localEulerAngles = {0, 0, 90};
    parent->transform.localScale = Vec3::All(2);
    const Ref<SceneObject> child = SceneObject::Create("child");
    child->transform.localPosition = {1, 0, 0};

    child->SetParent(parent);
    // The child's (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by 10,
    // which gives (10, 2).
    EXPECT_LT((child->transform.Position() - Vec3{10, 2, 0}).Length(), 1e-4);
    EXPECT_LT((child->transform.WorldMatrix().Apply({1, 0}) - Vec2{10, 4}).Length(), 1e-4);
    // A parent can't become the child of its own child, as the branch would close into a ring.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);

    // With true the world placement is kept, so the former parent's offset, turn and scale move
    // into the child's local values.
    child->SetParent(nullptr, true);
    EXPECT_LT((child->transform.localPosition - Vec3{10, 2, 0}).Length(), 1e-4);
    EXPECT_NEAR(child->transform.localEulerAngles.z, 90, 1e-2);
    EXPECT_EQ(child->transform.localScale, Vec3::All(2));
    EXPECT_LT((Quaternion::FromEuler({20, 30, 40}).ToEuler() - Vec3{20, 30, 40}).Length(), 1e-2);
}

// The wait and the note are taken by value because the coroutine outlives the call that made it.
// The trace stays a pointer and must live as long as the routine.
Routine NoteAfter(Wait wait, Trace* trace, std::string note) {
    co_await wait;
    trace->push_back(note + " " + std::to_string(Time::FrameCount()));
}

Routine Fail() {
    co_await Wait::NextFrame();
    throw std::runtime_error("inner failure");
}

// Asked again until it returns false, which first happens in frame 5.
struct WaitForFifthFrame : PolledWait {
    bool KeepWaiting() const override { return Time::FrameCount() < 5; }
};

// An exception of the inner routine comes out of the first co_await, so the rest is skipped and no
// outer note is written.
Routine Nest(Routine inner, Trace* trace) {
    co_await inner;
    co_await WaitForFifthFrame();
    trace->push_back("outer " + std::to_string(Time::FrameCount()));
}

// Takes a pointer because the handle is assigned only when Start has returned. Waiting a frame
// first makes sure that it is filled in. After the stop, the next co_await never resumes.
Routine StopSelf(const RoutineHandle* handle, Trace* trace) {
    co_await Wait::NextFrame();
    handle->Stop();
    co_await NoteAfter(Wait::NextFrame(), trace, "after stop");
}

TEST_F(FrameLoopTest, EachWaitEndsOnItsFrame) {
    const auto start = [&](Wait wait, const char* note) {
        Routines::Start(ProcessOwner(), NoteAfter(wait, &trace_, note));
    };
    start(Wait::Seconds(0.2f), "game");
    start(Wait::RealSeconds(0.1f), "real");
    start(Wait::EndOfFrame(), "end");
    start(Wait::FixedStep(), "fixed");
    start(Wait::Seconds(0), "zero");
    Routines::Start(ProcessOwner(), Nest(NoteAfter(Wait::NextFrame(), &trace_, "inner"), &trace_));
    EXPECT_THAT(trace_, IsEmpty());
    Step(1);
    // At 60 frames a second, 0.1 s ends on frame 6 and 0.2 s on frame 12. A wait of zero seconds
    // still lasts until the next frame.
    EXPECT_THAT(trace_, ElementsAre("zero 1", "inner 1", "end 1", "fixed 2", "outer 5", "real 6", "game 12"));
}

TEST_F(FrameLoopTest, ARoutineEndsWithItsOwnerItsHandleOrAnException) {
    const Weak<Probe> owner = AddProbe("owner");
    const RoutineHandle owned = owner->StartRoutine(NoteAfter(Wait::Seconds(0.5f), &trace_, "owned"));
    owner->Owner()->Destroy();
    RoutineHandle stopping;
    stopping = Routines::Start(ProcessOwner(), StopSelf(&stopping, &trace_));
    const RoutineHandle failing = Routines::Start(ProcessOwner(), Nest(Fail(), &trace_));
    Step();
    Take();

    // Longer than the half second of the owned routine, which would leave its note here if it had
    // outlived its owner.
    Step(1);
    EXPECT_THAT(trace_, IsEmpty());
    EXPECT_FALSE(owned.IsRunning() || stopping.IsRunning() || failing.IsRunning());
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("inner failure")));
}

TEST(DesktopLoopTest, AFrameAfterALateOneBeginsOnTheNextBeatStillAhead) {
    using std::chrono::milliseconds;
    const std::chrono::steady_clock::time_point beat;
    struct Case {
        milliseconds ended;
        milliseconds next;
    };
    // A 10 ms beat: on time, ending on the next beat, late by a fraction, by a whole beat and by more.
    for (const auto& [ended, next] :
         {Case{milliseconds(4), milliseconds(10)}, Case{milliseconds(10), milliseconds(10)},
          Case{milliseconds(13), milliseconds(20)}, Case{milliseconds(20), milliseconds(20)},
          Case{milliseconds(41), milliseconds(50)}}) {
        // The end is rounded up to a beat: 41 ms gives 50, while 20 ms stays 20, as a beat that is
        // due right now still counts.
        EXPECT_EQ(NextBeat(beat, beat + ended, milliseconds(10)), beat + next) << ended.count() << " ms";
    }
}

TEST_F(FrameLoopTest, ARestDoesWorkAheadOnlyWithHalfAFrameToSpare) {
    Engine& engine = Engine::Get();
    const auto owner = SceneObject::Create("owner");
    int steps = 0;
    engine.onIdle.Add({owner, [&steps] { ++steps; }});
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(engine.FrameSeconds()));
    // A whole frame to spare allows one step of idle work; the quarter frame further down allows
    // none.
    engine.Rest(std::chrono::steady_clock::now() + frame);
    EXPECT_EQ(steps, 1);
    engine.Rest(std::chrono::steady_clock::now() + frame / 4);
    EXPECT_EQ(steps, 1);
}

}  // namespace
