#pragma once

#include <cstddef>
#include <optional>

#include "platform/base/ref.h"

namespace platform {

/// The largest message or download that is accepted, in bytes.
inline constexpr std::size_t kMaxPayloadSize = 16 * 1024 * 1024;

/// For a game that runs faster than real time against a peer in another process: while an answer is
/// due, each frame waits for it up to the frame's own length, so that time-outs keep their meaning.
/// Off by default, and then no frame ever waits.
void SetNetworkPacing(bool isPaced);

/// Work on a socket that the frame loop advances, so that all its events arrive on the main thread.
/// Time-outs count frame time, which makes them repeatable.
class NetworkTask : public Object {
protected:
    /// From Begin to Finish the frame loop polls the task and keeps it alive.
    void Begin();
    void Finish();
    /// Calls OnTimeout after that many seconds, unless StopWaiting or another WaitForPeer comes first.
    void WaitForPeer(double seconds) { secondsLeft_ = seconds; }
    void StopWaiting() { secondsLeft_.reset(); }

private:
    friend class Network;

    /// Does all the work that is ready, without blocking.
    virtual void Pump() = 0;
    virtual void OnTimeout() = 0;
    /// The last chance to send: no frame follows.
    virtual void OnQuit() {}

    std::optional<double> secondsLeft_;
    bool isFinished_ = false;
};

}  // namespace platform
