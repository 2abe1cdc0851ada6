/*
 * Plays generated and broken clips through the video component and judges it by captured screen
 * pixels, the end callback and the log. Play hands back only a weak reference, so a test can see
 * the component's object disappear. The clips are made with the ffmpeg tool, which has to be
 * installed.
 */
#include "framework/content/media/video_player_component.h"
#include "framework/content/path_util.h"
#include "platform/engine/display.h"
#include "platform/engine/drawable.h"
#include "platform/engine/time.h"
#include "tests/support/shell_test.h"

namespace Astrolith {
namespace {

class VideoTest : public ShellTest {
protected:
    VideoTest() {
        WriteAsset("Streaming/video/text.mp4", "not a video");
        camera->clearFlags = ClearFlags::SolidColor;
    }

    /// 1.6 seconds, twice as wide as high: red, then blue. It has sound, and pictures stored out of order.
    bool MakeClip() const {
        return Shell(
            "ffmpeg -v error -f lavfi -i 'color=red:100x50:d=0.8[a];color=blue:100x50:d=0.8[b];[a][b]concat' "
            "-f lavfi -i sine=d=1.6 -c:v mpeg4 -bf 2 -movflags faststart '" +
            File("clip.mp4") + "'");
    }

    static std::string File(const std::string& name) {
        return PathUtil::StreamingAssetsPath() + "video/" + name;
    }

    Weak<SceneObject> Play(const std::string& name) {
        const auto video = SceneObject::Create("video")->AddComponent<VideoPlayerComponent>();
        video->Init(camera, {camera, [this] { ++ends; }});
        video->Play(name);
        return video->Owner();
    }

    // Initialized before the constructor body runs, which already sets its clear flags.
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
    int ends = 0;
};

TEST_F(VideoTest, PlaysSpedUpAndLetterboxedBehindTheSceneThenRemovesItself) {
    ASSERT_TRUE(MakeClip());
    SceneObject::Create("in front")->AddComponent<SpriteRenderer>()->sprite =
        Make<Sprite>(Texture::Create(20, 20, Color::White()));
    const Weak<SceneObject> object = Play("clip.mp4");

    Step(0.25);
    const Ref<Texture> screen = Display::Get().Capture();
    // The pixels fit a screen of 720 by 1280. A clip twice as wide as high is then 360 high and
    // covers rows 460 to 820, so row 465 shows it and row 455 is bar.
    EXPECT_GT(screen->GetPixel(5, 465).r, 0.9);
    EXPECT_EQ(screen->GetPixel(5, 455), Color::Black());
    EXPECT_EQ(screen->GetPixel(360, 640), Color::White());
    Step(0.5);
    // Only 0.75 seconds have passed, while the clip turns blue at 0.8, so blue here proves the
    // faster playback.
    EXPECT_GT(Display::Get().Capture()->GetPixel(715, 815).b, 0.9);

    ASSERT_TRUE(StepUntil([&] { return !object; }));
    // The 1.6 second clip is over after about 1.03 seconds.
    EXPECT_NEAR(Time::Now(), 1.03, 0.04);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(camera->backdrop);
    EXPECT_FALSE(Logged("Error"));
}

TEST_F(VideoTest, AFailureEndsItExactlyOnce) {
    ASSERT_TRUE(MakeClip());
    std::string clip = ReadFile(File("clip.mp4")).value();
    // The index precedes the media data thanks to faststart, so it stays intact and the clip
    // breaks only during playback. With "mdat" at 2000 in 10000 bytes, everything from 6000 on is
    // overwritten and the size stays the same.
    const size_t middle = (clip.find("mdat") + clip.size()) / 2;
    WriteFileAtomically(File("damaged.mp4"), clip.replace(middle, clip.npos, clip.size() - middle, '\xff'));

    for (const char* name : {"missing.mp4", "text.mp4", "damaged.mp4"}) {
        ends = 0;
        const Weak<SceneObject> object = Play(name);
        // Longer than the whole clip plays, so a second end callback would be counted too.
        Step(2);
        EXPECT_EQ(ends, 1) << name;
        EXPECT_FALSE(object || camera->backdrop) << name;
        EXPECT_TRUE(Logged("[VideoPlayerComponent]Error:Cannot play " + File(name))) << name;
    }
}

}  // namespace
}  // namespace Astrolith
