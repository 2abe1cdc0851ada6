/*
 * Steps a decoder through a video in real time and hands its texture to a camera. Prepare only
 * sets a state; OnFrame then opens the file, and Play has no effect before that. Exceptions from
 * opening or decoding end in Stop and onError.
 */
#include "platform/engine/video/video_player.h"

#include <algorithm>
#include <exception>

#include "platform/base/format.h"
#include "platform/engine/time.h"
#include "platform/engine/video/video_decoder.h"

namespace platform {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Prepare() {
    Stop();
    state_ = State::Preparing;
}

void VideoPlayer::Play() {
    if (IsPrepared()) state_ = State::Playing;
}

void VideoPlayer::Stop() {
    const Ref<Camera> camera = targetCamera.Lock();
    // A backdrop that someone else has set in the meantime stays.
    if (camera && decoder_ && camera->backdrop == decoder_->Picture()) camera->backdrop = nullptr;
    decoder_.reset();
    state_ = State::Idle;
    time_ = 0;
}

void VideoPlayer::OnFrame() {
    try {
        if (state_ == State::Preparing) {
            decoder_ = std::make_unique<VideoDecoder>(url);
            state_ = State::Idle;
        } else if (state_ == State::Playing) {
            Advance();
        }
    } catch (const std::exception& error) {
        Stop();
        onError(RefOf(this), Format("Cannot play {0}: {1}", url, error.what()));
    }
}

void VideoPlayer::Advance() {
    if (!decoder_->AdvanceTo(time_)) return Stop();
    if (targetCamera) targetCamera->backdrop = decoder_->Picture();
    // Added after showing, so playback starts at 0. At speed 1, a stall of 2 seconds moves the
    // video by 1/3 second.
    time_ += std::min<double>(Time::RealDelta(), Time::kLongestFrame) * playbackSpeed;
}

}  // namespace platform
