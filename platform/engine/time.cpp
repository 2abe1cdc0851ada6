/*
 * Keeps the process's game and real time. `Advance` moves both by one frame, and the getters of
 * `Time` return what it stored, so readers agree until the next call. `DeviceClock` follows the
 * system clock until `Drive` ties it to real time.
 */
#include "platform/engine/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "platform/base/process.h"

namespace platform {
namespace {

struct Clocks : ProcessWide<Clocks> {
    double game = 0;
    double real = 0;
    float delta = 0;
    float smoothDelta = 0;
    float realDelta = 0;
    std::int64_t frames = 0;
    /// What the driven device clock would have shown at real time 0.
    std::optional<std::int64_t> drivenOrigin;

    std::int64_t RealMilliseconds() const { return std::llround(real * 1000); }
};

}  // namespace

double Time::Now() {
    return Clocks::Get().game;
}

float Time::Delta() {
    return Clocks::Get().delta;
}

float Time::SmoothDelta() {
    return Clocks::Get().smoothDelta;
}

double Time::RealNow() {
    return Clocks::Get().real;
}

float Time::RealDelta() {
    return Clocks::Get().realDelta;
}

std::int64_t Time::FrameCount() {
    return Clocks::Get().frames;
}

void Time::Advance(double realSeconds) {
    constexpr float kSmoothing = 0.2f;
    Clocks& clocks = Clocks::Get();
    // Game time falls behind real time for good after a frame longer than `kLongestFrame`.
    const double gameSeconds = std::min(realSeconds, kLongestFrame);
    clocks.real += realSeconds;
    clocks.game += gameSeconds;
    clocks.realDelta = static_cast<float>(realSeconds);
    clocks.delta = static_cast<float>(gameSeconds);
    // The first frame is taken whole, as there is nothing to smooth from. Later ones count a
    // fifth: 0.020 followed by 0.030 gives 0.022.
    clocks.smoothDelta = std::lerp(clocks.smoothDelta, clocks.delta, clocks.frames == 0 ? 1 : kSmoothing);
    ++clocks.frames;
}

std::int64_t DeviceClock::UnixMilliseconds() {
    const Clocks& clocks = Clocks::Get();
    if (clocks.drivenOrigin) return *clocks.drivenOrigin + clocks.RealMilliseconds();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void DeviceClock::Drive(std::int64_t unixMilliseconds) {
    Clocks& clocks = Clocks::Get();
    // Driven to 100000 at real time 5 s, the origin is 95000, and at 7 s the clock shows 102000.
    clocks.drivenOrigin = unixMilliseconds - clocks.RealMilliseconds();
}

}  // namespace platform
