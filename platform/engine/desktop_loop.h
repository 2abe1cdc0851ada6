#pragma once

#include <chrono>

namespace platform {

/// From now on SIGINT and SIGTERM ask for the ordinary quit instead of ending the process.
void CatchQuitSignals();
/// For programs that wait outside the frame loop; the loop itself requests the quit on its next frame.
bool HasQuitSignalArrived();

/// Hands the window's pending events to the engine: the mouse as a finger, Escape as the back key, a
/// minimised window as a pause, and its closing as a quit request.
void PumpWindowEvents();

/// Handles the window's events as they come until `until`, and is true as soon as one of them asks for the
/// window to be drawn again, as a resize does. An open window's engine rests so.
bool AwaitWindowEvents(std::chrono::steady_clock::time_point until);

/// When the frame after one that was due at `beat` begins, if that one ended at `now`: a `period` later, or,
/// after a late frame, at the first beat still ahead. No frame is made up for, and the beat keeps its phase,
/// so that a wait of whole frames ends on time even when a frame within it was slow.
std::chrono::steady_clock::time_point NextBeat(std::chrono::steady_clock::time_point beat,
                                               std::chrono::steady_clock::time_point now,
                                               std::chrono::steady_clock::duration period);

/// Runs and draws frames in real time, at the engine's target rate, until a quit is requested. Needs the open
/// window.
void RunDesktopLoop();

}  // namespace platform
