/*
 * Checks tweens, easing curves and delayed calls by stepping time and reading the values they
 * leave. The fixture's callbacks write the latest value and count completions, so a test can tell
 * a tween that ended from one that was cut short.
 */
#include "platform/animation/tween.h"

#include "platform/animation/delayed_invoke.h"
#include "platform/engine/scene_object.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Tween> CountTo(double to, float seconds) {
        return Tween::To(0.0, to, seconds, {owner_, [this](double value) { value_ = value; }})
            ->OnComplete(countCompletion_);
    }

    Ref<Object> owner_ = Make<Object>();
    // Starts outside the range of the tweens, which count up from 0, so -1 means that no value was
    // ever written.
    double value_ = -1;
    int completions_ = 0;
    // Belongs to the process and not to owner_, so a completion would still be counted after
    // owner_ is gone.
    Action<> countCompletion_{ProcessOwner(), [this] { ++completions_; }};
};

TEST(EaseTest, CurvesHaveTheirShapesAndNoJumps) {
    EXPECT_FLOAT_EQ(Eased(Ease::QuadOut, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::BackOut, 0.7f), 1);
    EXPECT_LT(Eased(Ease::BackIn, 0.3f), 0);
    EXPECT_EQ(ParseEase("bounceInOut"), Ease::BounceInOut);
    EXPECT_EQ(ParseEase("Bounce"), std::nullopt);
    // Relies on BounceInOut being the last of the curves. A change of at most 0.02 in 0.001 of the
    // time lets steep curves pass but not a jump.
    for (int ease = 0; ease <= static_cast<int>(Ease::BounceInOut); ++ease) {
        for (float t = 0; t < 1; t += 0.001f) {
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.02)
                << "ease " << ease << " at " << t;
        }
    }
}

TEST_F(TweenTest, EndsExactlyOnItsValue) {
    // Floats of this size are 8 apart, so the exact comparison at the end holds only if the value
    // stays a double throughout. Halfway in time the default curve has covered 0.75 of the way.
    CountTo(123456789.1, 1);
    Step(0.5);
    EXPECT_NEAR(value_ / 123456789.1, 0.75, 1e-4);
    Step(0.5);
    EXPECT_EQ(value_, 123456789.1);
    Step(1);
    EXPECT_EQ(completions_, 1);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrphanedOrThrowing) {
    CountTo(1, 1)->Kill();
    CountTo(1, 1);
    Tween::KillAll();
    CountTo(1, 1);
    owner_ = nullptr;
    Tween::To(0.f, 1.f, 1, [] { throw std::runtime_error("broken"); })->OnComplete(countCompletion_);
    // Kills the tween made on the next line before that one completes, so this order of creation
    // matters. Of the tweens here, only the one that throws leaves an exception.
    Tween::To(0.f, 1.f, 0, [] { Tween::KillAll(); });
    Tween::To(0.f, 1.f, 0, [] {})->OnComplete(countCompletion_);

    Step(2);

    EXPECT_EQ(value_, -1);
    EXPECT_EQ(completions_, 0);
    EXPECT_EQ(TakeExceptions().size(), 1);
}

TEST_F(TweenTest, EachStepOfASequenceStartsWhereTheLastEnded) {
    const Ref<SceneObject> ring = SceneObject::Create("ring");
    const auto pulse = [&] {
        return Tween::Sequence(
                   {Tween::Scale(ring, Vec3::All(0), 1), Tween::Scale(ring, Vec3::All(1.5f), 0.5f)})
            ->OnComplete(countCompletion_);
    };
    pulse();
    Step(1.25);
    // The second step is halfway after 0.25 s and starts from the 0 that the first left, which
    // gives 1.5 * 0.75 = 1.125. From a scale of 1 it would be 1.375.
    EXPECT_NEAR(ring->transform.localScale.x, 1.5 * 0.75, 1e-3);
    Step(0.25);
    EXPECT_EQ(completions_, 1);

    pulse();
    ring->Destroy();
    Step(2);
    EXPECT_EQ(completions_, 1);
}

TEST_F(TweenTest, AShakeReturnsToTheStart) {
    const Ref<SceneObject> camera = SceneObject::Create("camera");
    camera->transform.localPosition = {3, 4, 0};
    Tween::Shake(camera, 2, 0.2f, 100, 90);
    Step(1.25);
    EXPECT_NE(camera->transform.localPosition, (Vec3{3, 4, 0}));
    Step(1);
    EXPECT_EQ(camera->transform.localPosition, (Vec3{3, 4, 0}));
}

TEST_F(TweenTest, ADelayedCallCanCancelOneThatIsDueWithIt) {
    DelayedInvoke& scheduler = DelayedInvoke::Get();
    scheduler.Schedule(0.5f, countCompletion_);
    // Due together with the call scheduled after it, and run first. The call at 0.5 s has already
    // been counted, so the total stays at 1.
    scheduler.Schedule(1, {owner_, [&] { scheduler.Cancel(countCompletion_); }});
    scheduler.Schedule(1, countCompletion_);
    Step(2);
    EXPECT_EQ(completions_, 1);
}

}  // namespace
