#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/engine/video/video_player.h"

namespace Astrolith {

/// Plays one silent, sped-up video behind a camera's view, runs an end action and destroys its object.
/// A program that uses it links `platform_video`.
class VideoPlayerComponent : public Component {
public:
    /// `endFunc` runs once, whether the video ends or fails.
    void Init(const Ref<Camera>& camera, Action<> endFunc);
    /// The name, with its extension, of a file in the shipped folder "video/".
    void Play(const std::string& videoClipName);
    void EndEvent();

private:
    Routine OnPlayVideo();
    void OnErrorReceived(const Ref<VideoPlayer>& player, const std::string& message);

    Ref<VideoPlayer> videoPlayer;
    Action<> onEndFunc;
};

}  // namespace Astrolith
