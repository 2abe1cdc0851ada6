/*
 * Drives skeletons and animators through their helper functions in a running engine, lets time
 * pass with Step, and then checks poses, captured pixels or play state. The skeleton tests share
 * one bone whose picture is red on its left half and whose walk covers 60 units in a second, so
 * the expected positions follow from the time played. The animator test decodes its own controller
 * and then faulty ones.
 */
#include "framework/ui/animation/skeleton_flip_clip.h"
#include "framework/ui/animation/skeleton_helper.h"
#include "framework/ui/world/effect_components.h"
#include "platform/animation/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/display.h"
#include "platform/engine/object_template.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

class SkeletonHelperTest : public EngineTest {
protected:
    // The picture is stored before the data that names it reaches the skeleton. Idle has a length
    // but no keys, which makes it a plain wait of one second.
    SkeletonHelperTest() {
        const Ref<Texture> picture = Texture::Create(40, 40);
        picture->Fill({0, 0, 20, 40}, {1, 0, 0});
        WriteAsset("half.png", TextOf(picture->EncodePng()));
        data = SkeletonData::Decode(BytesOf(R"({"bones": [{"name": "body", "picture": "half"}],
            "animations": {"Idle": {"duration": 1, "bones": {}},
                           "Walk": {"bones": {"body": {"x": [[0, 0], [1, 60]]}}}}})"));
        skeleton->SetData(data);
    }

    float X() const { return skeleton->PoseOf(0).at(SkeletonData::X); }

    Ref<SkeletonData> data;
    const Ref<SceneObject> object = SceneObject::Create("hero");
    const Ref<Skeleton> skeleton = object->AddComponent<Skeleton>();
};

TEST_F(SkeletonHelperTest, QueuesJumpsAndAnswersAboutWhatIsAbsent) {
    SkeletonHelper::PlayDefaultAnim(SceneObject::Create("bare"));
    EXPECT_FALSE(SkeletonHelper::JumpToTime(skeleton, 0, 1, true) ||
                 SkeletonHelper::IsPlayingAnim(skeleton, ""));
    EXPECT_FALSE(SkeletonHelper::PlayAnim(skeleton, "Fly"));

    SkeletonHelper::PlayDefaultAnim(object);
    SkeletonHelper::AddLoopPlayAnim(skeleton, "Walk");
    // Idle uses up the first second, leaving 1.25 for the queued loop: one whole walk and a
    // quarter of the next, so 60 * 0.25 = 15.
    Step(2.25);
    EXPECT_EQ(SkeletonHelper::GetCurrAnimName(skeleton), "Walk");
    EXPECT_NEAR(X(), 15, 0.1);
    // Frame 15 is half the walk, so a second holds 30 frames; the pose then stays frozen while
    // time passes.
    SkeletonHelper::StopCurrAnimJumpToFrame(skeleton, 15);
    Step(1);
    EXPECT_NEAR(X(), 30, 0.1);
    SkeletonHelper::ClearAnimPose(skeleton);
    Step();
    EXPECT_EQ(X(), 0);
}

TEST_F(SkeletonHelperTest, AnArmaturePlaysItsCountAndResumes) {
    EXPECT_FALSE(ArmatureHelper::IsPlayingAnim(skeleton, "Fly") ||
                 ArmatureHelper::IsCompletedPlayingAnim(skeleton, "Walk"));
    ArmatureHelper::FadeInPlayAnim(skeleton, "Walk", 2);
    Step(1.5);
    EXPECT_TRUE(ArmatureHelper::IsPlayingAnim(skeleton, "Walk"));
    ArmatureHelper::StopAnim(skeleton);
    // Stopped time doesn't count: 1.5 of the two walks' seconds have played, so 0.6 more finishes
    // them, where a fresh walk would need a full second.
    Step(1);
    ArmatureHelper::ContinuePlayAnim(skeleton, 1);
    EXPECT_FALSE(ArmatureHelper::IsCompletedPlayingAnim(skeleton, "Walk"));
    Step(0.6);
    EXPECT_TRUE(ArmatureHelper::IsCompletedPlayingAnim(skeleton, "Walk"));

    ArmatureHelper::DeleteAnim(object);
    Step();
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(SkeletonHelperTest, AFillBlendsOnlyThePicturesAndAHiddenSkeletonPlaysOn) {
    SceneObject::Create("camera")->AddComponent<Camera>()->clearFlags = ClearFlags::SolidColor;
    const auto fill = object->AddComponent<AstrolithPlugin::MPBFillColor>();
    const auto pixelAt = [](int x) { return Display::Get().Capture()->GetPixel(x, 640); };
    // The colour shows only once the block is applied, as 0.75 red and 0.25 blue. x 350 and 370
    // lie either side of the picture's middle, and its right half must stay unfilled.
    fill->SetProperty(Color{0, 0, 1}, 0.25f);
    EXPECT_EQ(pixelAt(350), (Color{1, 0, 0}));
    fill->ApplyPropertyBlock();
    EXPECT_NEAR(pixelAt(350).r, 0.75, 0.01);
    EXPECT_NEAR(pixelAt(350).b, 0.25, 0.01);
    EXPECT_EQ(pixelAt(370), Color::Black());

    SkeletonHelper::EnabledRenderer(skeleton, false);
    EXPECT_EQ(pixelAt(350), Color::Black());
    SkeletonHelper::PlayAnim(skeleton, "Walk");
    Step(2);
    EXPECT_EQ(X(), 60);
}

TEST_F(SkeletonHelperTest, OnACanvasOnePixelIsOneUnit) {
    const Ref<SceneObject> canvas = ObjectTemplate::Decode(BytesOf(R"({"components": [{"type": "Canvas"}],
        "children": [{"position": [0, 100], "components": [{"type": "CanvasSkeleton"}]}]})"))
                                        ->Instantiate();
    const Ref<CanvasSkeleton> graphic = SkeletonHelper::GetAnimUICom(canvas->Children().at(0));
    graphic->SetData(data);
    SkeletonHelper::PlayAnim(graphic, "Walk");
    Step(2);

    const Ref<Texture> screen = Display::Get().Capture();
    // The walk ends at 360 + 60 = 420, and the red half covers the 20 pixels left of that. Screen
    // rows count downwards, so a child 100 units up is found at 640 - 100 = 540.
    for (const int x : {395, 405, 415, 425})
        EXPECT_EQ(screen->GetPixel(x, 540) == (Color{1, 0, 0}), x > 400 && x < 420) << x;
}

TEST_F(SkeletonHelperTest, FlipClipsHoldForTheirStretchOfATimeline) {
    const auto timeline = object->AddComponent<Timeline>();
    const auto upsideDown = Make<SkeletonFlipClip>();
    upsideDown->template_->flipY = true;
    const auto mirrored = Make<SkeletonFlipClip>();
    mirrored->template_->flipX = true;
    timeline->Add(upsideDown, 1, 1);
    timeline->Add(mirrored, 0.5f, 0.5f);

    timeline->Play();
    // Sampled at 0, 0.5, 1, 1.5 and 2 seconds. A clip holds from its start but not at its end, so
    // at 1 the mirror has already given way to the upside-down flip.
    for (const Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, -1}, Vec2{1, 1}}) {
        EXPECT_EQ(skeleton->scale, scale);
        Step(0.5);
    }
    EXPECT_FALSE(timeline->IsPlaying());

    timeline->Play();
    // Stopping inside the mirrored stretch, at 0.75, has to undo the flip as well.
    Step(0.75);
    timeline->Stop();
    EXPECT_FALSE(SkeletonHelper::GetFlipX(skeleton));
}

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, AStateMovesItsObjectsAndGivesWayToItsNext) {
    const auto animator = SceneObject::Create("hero")->AddComponent<Animator>();
    const Ref<SceneObject> arm = SceneObject::Create("arm");
    arm->SetParent(animator->Owner());
    EXPECT_FALSE(AnimUtil::IsPlayingAnim(animator, "rest"));
    EXPECT_EQ(AnimUtil::GetClipLength(animator, "rest") + AnimUtil::GetClipLength(nullptr, "rest"), 0);

    animator->SetController(AnimController::Decode(BytesOf(R"({
        "clips": {"rest": {"length": 1, "loop": true, "objects": {"": {"scale.x": [[0, 0, 1], [1, 1, 1]]}}},
                  "swing": {"length": 2, "objects": {"arm": {"rotation.z": [[0, 0], [2, 64]]}}}},
        "layers": [{"Idle": {"clip": "rest"}, "Attack": {"clip": "swing", "next": "Idle"}}]})")));
    EXPECT_EQ(AnimUtil::GetClipLength(animator, "swing"), 2);
    // PlayAnim takes the name of a state, but IsPlayingAnim that of a clip. An unknown state
    // leaves the current one running.
    AnimUtil::PlayAnim(animator, "Attack");
    AnimUtil::PlayAnim(animator, "Fly");
    Step(0.5);
    EXPECT_TRUE(AnimUtil::IsPlayingAnim(animator, "swing"));
    // Keys of two numbers ease in and out: at a quarter of the way, 3 * 0.0625 - 2 * 0.015625 =
    // 0.156 of 64 is 10, not 16.
    EXPECT_NEAR(arm->transform.localEulerAngles.z, 10, 0.01);

    // After 3.25 seconds the swing has taken 2 and Idle 1.25. Progress counts whole rounds, the
    // scale shows the quarter, and the arm keeps 64 because rest doesn't move it.
    Step(2.75);
    EXPECT_NEAR(arm->transform.localEulerAngles.z, 64, 0.01);
    EXPECT_NEAR(AnimUtil::GetCurAnimProgress(animator), 1.25, 0.01);
    EXPECT_NEAR(animator->Owner()->transform.localScale.x, 0.25, 0.01);

    // A faulty controller must throw and leave the former one playing.
    for (
        const char* faulty : {
            R"({"clips": {"a": {"length": 0, "objects": {}}}, "layers": []})",
            R"({"clips": {"a": {"length": 1, "objects": {"": {"size.x": []}}}}, "layers": []})",
            R"({"clips": {"a": {"length": 1, "objects": {}}}, "layers": [{"A": {"clip": "a", "next": "B"}}]})",
            R"({"clips": {}, "layers": [{"A": {"clip": "a"}}]})",
            R"({"clips": {}, "layers": [{}]})",
        })
        EXPECT_THROW(animator->SetController(AnimController::Decode(BytesOf(faulty))), std::runtime_error)
            << faulty;
    EXPECT_TRUE(AnimUtil::IsPlayingAnim(animator, "rest"));
}

}  // namespace
}  // namespace Astrolith
