#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/engine/geometry.h"
#include "tests/support/test_folder.h"

/// A headless engine at 60 frames a second, with a temporary data folder, a seeded random source and a driven
/// clock. An exception that reaches the log fails the test unless it was taken with `TakeExceptions`. All
/// process-wide state is torn down afterwards.
class EngineTest : public testing::Test {
protected:
    /// Where the device clock starts: 2024-05-15 12:00:00 UTC.
    static constexpr std::int64_t kStartUnixSeconds = 1715774400;

    EngineTest();
    ~EngineTest() override;

    /// That much time, at least one frame.
    void Step(double seconds = 0);
    void StepFrames(int count);
    /// Steps until the condition holds, and says whether it did within that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Each posts the pointer event (screen pixels from the top left) and runs one frame.
    void PointerDown(platform::Vec2 position);
    void PointerMove(platform::Vec2 position);
    void PointerUp();

    /// Like a new run of the program: no process-wide state is left but the folders and the time of day.
    void RestartEngine();

    /// Holds the data folder ("data") and whatever else the test writes; removed afterwards, or by the test's
    /// next run when its time-out killed it.
    const std::string& TempFolder() const { return tempFolder_.Path(); }
    /// Writes an asset file (`path` has its extension). From then on the test sees only its own assets.
    void WriteAsset(const std::string& path, std::string_view content);

    /// Whether any line so far holds that text.
    bool Logged(std::string_view part) const;
    const std::vector<platform::LogEntry>& LogEntries() const { return log_; }
    /// Forgets the lines so far, which a long run has no room for.
    void ClearLog() { log_ = std::vector<platform::LogEntry>(); }
    /// The exceptions logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();

private:
    void StartEngine(std::int64_t unixMilliseconds);

    TestFolder tempFolder_;
    std::vector<platform::LogEntry> log_;
    std::vector<std::string> exceptions_;
    platform::Ref<platform::Object> logOwner_ = platform::Make<platform::Object>();
};
