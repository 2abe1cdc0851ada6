#pragma once

#include <memory>
#include <string>

#include "platform/engine/texture.h"

namespace platform {

/// Reads the pictures of a video file, from start to end. It throws for a file that is missing or faulty.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& path);
    ~VideoDecoder();

    /// The same texture throughout; black until the first `AdvanceTo`.
    const Ref<Texture>& Picture() const { return picture_; }
    /// Shows the picture that is due that many seconds into the video. False once the last has had its time.
    bool AdvanceTo(double seconds);

private:
    struct Codec;

    void DecodeNext();
    void Show();

    std::unique_ptr<Codec> codec_;
    Ref<Texture> picture_;
    bool hasNext_ = false;
    /// When the next picture is due or, after the last, when the video ends.
    double nextTime_ = 0;
};

}  // namespace platform
