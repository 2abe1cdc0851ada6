/*
 * Checks skeleton playback and particle emitters by stepping time and comparing poses, drawn
 * positions and a transcript of callbacks. The skeleton fixture builds a two-bone figure from JSON
 * and records what its events report, in order, in one string. DrawnCentres serves both halves and
 * shows where things end up on the draw list, where y points down.
 */
#include "platform/animation/skeleton.h"

#include "platform/animation/particles.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_drawing.h"
#include "tests/support/engine_test.h"

using namespace platform;

namespace {

// The object is drawn with its origin at the middle of a 1000 by 1000 list, so that offsets to
// either side fall inside it. The same 500 is then taken off, and the results are relative to the
// object's origin.
std::vector<Vec2> DrawnCentres(SceneObject& object) {
    DrawList list({1000, 1000});
    DrawEmbedded(list, {Matrix::Translation({500, 500})}, object);
    std::vector<Vec2> centres;
    for (const DrawCommand& command : list.Sorted())
        centres.push_back(command.paint.transform.Apply(command.rect.Center()) - Vec2{500, 500});
    return centres;
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        // The picture has to exist before the bones are decoded, because Decode refuses a bone
        // whose picture is missing.
        WriteAsset("dot.png", TextOf(Texture::Create(4, 4, Color::White())->EncodePng()));
        skeleton->SetData(SkeletonData::Decode(BytesOf(R"({
            "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100, "picture": "dot"}],
            "animations": {
                "slide": {"events": [[0, "go"], [0.5, "half"]], "bones": {"arm": {"x": [[0, 0], [1, 60]]}}},
                "raise": {"duration": 1, "bones": {"arm": {"rotation": [[0, 90]]}}}}})")));
        // Makes a listener that writes a mark and the animation's name: "+" for a start, "=" for a
        // completed round and "-" for an end. Timed events add their bare name.
        const auto note = [this](const std::string& what) {
            return [this, what](const Ref<TrackEntry>& entry) { heard += what + entry->name + " "; };
        };
        skeleton->onStart.Add(skeleton, note("+"));
        skeleton->onComplete.Add(skeleton, note("="));
        skeleton->onEnd.Add(skeleton, note("-"));
        skeleton->onEvent.Add(
            skeleton, [this](const Ref<TrackEntry>&, const std::string& name) { heard += name + " "; });
    }

    // Bone 0 is the arm, the first in the list of bones.
    float Arm(SkeletonData::Channel channel) const { return skeleton->PoseOf(0).at(channel); }

    Ref<Skeleton> skeleton = SceneObject::Create("skeleton")->AddComponent<Skeleton>();
    std::string heard;
};

// After 1.25 s the second round of "slide" is 0.25 s old, so x is 0.25 * 60 = 15. The transcript
// has one "=" for each round but a single "-slide", and none for "raise", which nothing follows
// and whose pose is held. That pose turns the hand from 100 along x to 100 upwards, drawn as y
// -100.
TEST_F(SkeletonTest, PlaysItsCountThenWhatIsQueued) {
    const auto slide = skeleton->Play("slide", 2);
    skeleton->Queue("raise");
    Step(1.25);
    EXPECT_NEAR(Arm(SkeletonData::X), 15, 0.1);
    EXPECT_TRUE(slide->IsPlaying());
    Step(5);
    EXPECT_TRUE(slide->IsCompleted());
    EXPECT_EQ(heard, "+slide go half =slide go half =slide -slide +raise =raise ");

    EXPECT_NEAR((DrawnCentres(*skeleton->Owner()).at(0) - Vec2{0, -100}).Length(), 0, 0.01)
        << "holds the last pose";
    EXPECT_THROW(skeleton->Play("dance"), std::out_of_range);
}

TEST_F(SkeletonTest, StopsResumesJumpsAndFades) {
    const auto slide = skeleton->Play("slide", 0);
    Step(0.25);
    skeleton->Stop();
    Step(1);
    EXPECT_NEAR(Arm(SkeletonData::X), 15, 0.1);
    EXPECT_EQ(skeleton->Resume(1), slide);
    // With the time set to 0.5 and the scale at 0, the step moves nothing and x stays at 0.5 * 60
    // = 30.
    slide->time = 0.5f;
    slide->timeScale = 0;
    Step();
    EXPECT_NEAR(Arm(SkeletonData::X), 30, 0.1);

    // Halfway through the fade of 0.5 s the two poses weigh the same: x is between 30 and 0, and
    // the rotation between 0 and 90.
    skeleton->Play("raise", 1, 0, 0.5f);
    Step(0.25);
    EXPECT_NEAR(Arm(SkeletonData::X), 15, 0.1);
    EXPECT_NEAR(Arm(SkeletonData::Rotation), 45, 0.1);
}

TEST_F(SkeletonTest, AListenerMayClearTheTracks) {
    // The tracks are cleared from inside their own update, when "slide" completes after 1 s. Both
    // the queued entry and the second track must be gone afterwards.
    skeleton->onComplete.Add(skeleton, &Skeleton::ClearTracks);
    skeleton->Play("slide");
    skeleton->Queue("raise");
    skeleton->Play("raise", 0, 1);
    Step(2);
    EXPECT_FALSE(skeleton->Current(0) || skeleton->Current(1));
}

TEST_F(SkeletonTest, RefusesFaultyData) {
    // In turn: a bone that is its own parent, a picture that does not exist, a channel without
    // keys, and keys whose times run backwards.
    for (const char* json : {
             R"({"bones": [{"name": "a", "parent": "a"}], "animations": {}})",
             R"({"bones": [{"picture": "missing"}], "animations": {}})",
             R"({"bones": [{"name": "a"}], "animations": {"b": {"bones": {"a": {"x": []}}}}})",
             R"({"bones": [{"name": "a"}], "animations": {"b": {"bones": {"a": {"x": [[1, 0], [0, 0]]}}}}})",
         })
        EXPECT_THROW(SkeletonData::Decode(BytesOf(json)), std::runtime_error) << json;
}

using ParticleTest = EngineTest;

// The object moves after its one particle is emitted, yet the particle is drawn where it began,
// 0.5 s * 100 = 50 higher. The child would emit 600 * 0.5 = 300 particles by then and is held at
// its limit of 20.
TEST_F(ParticleTest, ParticlesStayBehindAndOutliveTheirEmitting) {
    const auto object = ObjectTemplate::Decode(BytesOf(R"({"components": [
        {"type": "ParticleEmitter", "burst": 1, "worldSpace": true, "direction": [90, 90], "speed": [100, 100]}],
        "children": [{"name": "dust", "components": [
            {"type": "ParticleEmitter", "rate": 600, "duration": 0, "maxParticles": 20}]}]})"))
                            ->Instantiate();
    const auto emitter = object->GetComponent<ParticleEmitter>();
    const auto dust = object->Find("dust")->GetComponent<ParticleEmitter>();
    Step();
    EXPECT_FALSE(emitter->IsPlaying());

    emitter->Play();
    object->transform.localPosition.x = 2;
    Step(0.5);
    EXPECT_NEAR((DrawnCentres(*object).at(0) - Vec2{0, -50}).Length(), 0, 0.1);
    EXPECT_EQ(dust->ParticleCount(), 20);

    emitter->Stop();
    // Stopping the parent ends the child's emitting too, but the child counts as playing until its
    // last particle is gone.
    EXPECT_TRUE(dust->IsPlaying());
    Step(1.1);
    EXPECT_FALSE(emitter->IsPlaying() || dust->IsPlaying());
}

}  // namespace
