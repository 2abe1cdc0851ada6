#pragma once

#include <cstdint>

namespace platform {

/// The frame loop's clocks, in seconds since the engine started. They stand still during a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A stall counts as no more game time than this, so that animations do not jump to their end.
    static constexpr double kLongestFrame = 1.0 / 3;
    /// Sums of frame lengths are rounded; a deadline this close counts as reached.
    static constexpr double kTolerance = 1e-5;

    /// Game time: real time without the stalls.
    static double Now();
    static float Delta();
    static float SmoothDelta();
    static double RealNow();
    static float RealDelta();
    static std::int64_t FrameCount();

private:
    friend class Engine;
    static void Advance(double realSeconds);
};

/// The device's calendar clock. It is the system's until it is driven; from then on it moves with the frames
/// alone.
class DeviceClock {
public:
    static std::int64_t UnixMilliseconds();
    static std::int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }

    /// Drives the clock from that moment on. Calling it again makes the clock jump.
    static void Drive(std::int64_t unixMilliseconds);
};

}  // namespace platform
