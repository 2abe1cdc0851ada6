/*
 * Starts a fresh engine for each test and drives it frame by frame. The constructor and
 * RestartEngine share StartEngine, which first clears all process-wide state and then sets up the
 * log listener, data folder, clock and random seed again. Input is only posted, so each pointer
 * method also runs the frame that handles it.
 */
#include "tests/support/engine_test.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"

using namespace platform;

EngineTest::EngineTest() {
    StartEngine(kStartUnixSeconds * 1000);
}

EngineTest::~EngineTest() {
    TearDownProcess();
    // Reported as a failure because a destructor must not throw.
    for (const std::string& exception : exceptions_) ADD_FAILURE() << "Logged exception: " << exception;
}

void EngineTest::StartEngine(std::int64_t unixMilliseconds) {
    TearDownProcess();
    // Has to be added at every start, after the teardown. The collected lines are members and
    // outlast a restart.
    Log::AddListener({logOwner_, [this](const LogEntry& entry) {
                          log_.push_back(entry);
                          if (entry.kind == LogKind::Exception) exceptions_.push_back(entry.message);
                      }});
    Device::SetDataFolder(tempFolder_ / "data");
    DeviceClock::Drive(unixMilliseconds);
    Random::Seed(1);
}

void EngineTest::RestartEngine() {
    // Read before the start, whose teardown forgets the folder.
    const std::string assets = Device::AssetsFolder();
    StartEngine(DeviceClock::UnixMilliseconds());
    Device::SetAssetsFolder(assets);
}

void EngineTest::Step(double seconds) {
    Engine::Get().Step(seconds);
}

void EngineTest::StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::RealNow() + seconds;
    // The condition is checked before the time, so one that already holds takes no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Step();
    }
    return true;
}

void EngineTest::PointerDown(Vec2 position) {
    Input::Get().Post({.kind = InputEvent::Kind::PointerDown, .position = position});
    Step();
}

void EngineTest::PointerMove(Vec2 position) {
    Input::Get().Post({.kind = InputEvent::Kind::PointerMove, .position = position});
    Step();
}

void EngineTest::PointerUp() {
    // Lifts the pointer where the last event left it, so a drag ends at its last move.
    Input::Get().Post({.kind = InputEvent::Kind::PointerUp, .position = Input::Get().LastPostedPosition()});
    Step();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view content) {
    Device::SetAssetsFolder(tempFolder_ / "assets");
    WriteFileAtomically(Device::AssetsFolder() + "/" + path, content);
}

bool EngineTest::Logged(std::string_view part) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const LogEntry& entry) { return Contains(entry.message, part); });
}

std::vector<std::string> EngineTest::TakeExceptions() {
    // Hands the list over and leaves an empty one, so the destructor finds nothing to report.
    return std::exchange(exceptions_, {});
}
