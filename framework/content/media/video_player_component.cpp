/*
 * Plays one video on a camera and then removes its own object. `Init` has to come first, as it
 * makes the player and takes the end action. Normal end, error and the editor's skip all pass
 * through `EndEvent`, so the caller's action follows in each case.
 */
#include "framework/content/media/video_player_component.h"

#include "framework/content/path_util.h"
#include "framework/core/device/platform_util.h"
#include "framework/core/log/log_util.h"
#include "framework/core/scene/engine_util.h"

namespace Astrolith {
namespace {

// A video of 16 seconds takes 10.
constexpr float kPlaybackSpeed = 1.6f;

}  // namespace

void VideoPlayerComponent::Init(const Ref<Camera>& camera, Action<> endFunc) {
    videoPlayer = Owner()->AddComponent<VideoPlayer>();
    videoPlayer->playbackSpeed = kPlaybackSpeed;
    videoPlayer->targetCamera = camera;
    onEndFunc = std::move(endFunc);
}

void VideoPlayerComponent::Play(const std::string& videoClipName) {
    // The editor plays nothing and counts the video as ended at once.
    if (AstrolithPlugin::PlatformUtil::IsEditor) return EndEvent();
    videoPlayer->url = PathUtil::StreamingAssetsPath() + "video/" + videoClipName;
    StartRoutine(OnPlayVideo());
}

void VideoPlayerComponent::EndEvent() {
    videoPlayer->Stop();
    // The object lasts until the end of the frame; asking first removes it even if the action throws.
    EngineUtil::Destroy(Owner());
    // Emptied before it runs, so a second arrival here does not repeat the action.
    std::exchange(onEndFunc, nullptr)();
}

Routine VideoPlayerComponent::OnPlayVideo() {
    // Set before preparing, so that an error during preparation is heard too; otherwise the loop
    // below could wait without end.
    videoPlayer->onError.Set(this, &VideoPlayerComponent::OnErrorReceived);
    videoPlayer->Prepare();
    while (!videoPlayer->IsPrepared()) co_await Wait::NextFrame();
    videoPlayer->Play();
    while (videoPlayer->IsPlaying()) co_await Wait::NextFrame();
    EndEvent();
}

void VideoPlayerComponent::OnErrorReceived(const Ref<VideoPlayer>&, const std::string& message) {
    LogUtil::Log("[VideoPlayerComponent]Error:" + message);
    EndEvent();
}

}  // namespace Astrolith
