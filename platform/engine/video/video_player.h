#pragma once

#include <memory>
#include <string>

#include "platform/base/delegate.h"
#include "platform/engine/camera.h"

namespace platform {

class VideoDecoder;

/// Plays a video file once, without sound, as a camera's backdrop: whole, opaque and behind all that the
/// camera sees. It runs on real time. A program that uses it links `platform_video`.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The file's path.
    std::string url;
    float playbackSpeed = 1;
    Weak<Camera> targetCamera;
    /// The player has already stopped when this is raised.
    Event<const Ref<VideoPlayer>&, const std::string&> onError;

    /// Opens the file in the player's next frame.
    void Prepare();
    bool IsPrepared() const { return decoder_ != nullptr; }
    /// Starts a prepared video. At its end the player stops.
    void Play();
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Closes the file and takes the picture off the camera.
    void Stop();

protected:
    void OnFrame() override;
    void OnDisabled() override { Stop(); }

private:
    enum class State { Idle, Preparing, Playing };

    void Advance();

    std::unique_ptr<VideoDecoder> decoder_;
    State state_ = State::Idle;
    /// Seconds into the video.
    double time_ = 0;
};

}  // namespace platform
