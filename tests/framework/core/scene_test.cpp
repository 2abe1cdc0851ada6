#include <gmock/gmock.h>

#include "framework/core/app/engine_launcher.h"
#include "framework/core/scene/engine_util.h"
#include "framework/core/scene/event_util.h"
#include "framework/core/scene/math_util.h"
#include "framework/core/scene/transform_extend.h"
#include "platform/engine/camera.h"
#include "platform/engine/random.h"
#include "tests/framework/core/trace.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneHelpers = EngineTest;

Ref<SceneObject> AddChild(const Ref<SceneObject>& parent, std::string name) {
    Ref<SceneObject> child = SceneObject::Create(std::move(name));
    child->SetParent(parent);
    return child;
}

TEST_F(SceneHelpers, SearchesGoDepthFirst) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<SceneObject> deep = AddChild(AddChild(root, "branch"), "A");
    deep->SetActive(false);
    AddChild(deep, "A");
    EXPECT_EQ(EngineUtil::RecursionFind(root, "A"), deep);

    std::vector<Ref<SceneObject>> found;
    EngineUtil::RecursionFindTransforms({"A"}, root, found);
    EXPECT_THAT(found, ElementsAre(deep));
}

TEST_F(SceneHelpers, LocalAnglesAreWrapped) {
    Transform& transform = SceneObject::Create("wheel")->transform;
    const std::pair<float, float> cases[] = {{-30, 330}, {360, 360}, {725, 5}, {720, 360}, {-720, 0}};
    for (const auto& [given, kept] : cases) {
        TransformExtend::SetLocalEulerAngleZ(transform, given);
        EXPECT_EQ(transform.localEulerAngles.z, kept);
    }
}

TEST_F(SceneHelpers, RandomFractionsReachBothEnds) {
    // Seeds whose draw of that number is the first to come out at the end, found once by trying them all.
    const struct {
        std::uint64_t seed;
        int draws;
        float fraction;
    } cases[] = {{8304, 334, 1}, {28890, 377, 0}};
    for (const auto& [seed, draws, fraction] : cases) {
        for (const bool isRange : {false, true}) {
            Random::Seed(seed);
            float last = -1;
            for (int draw = 0; draw < draws; ++draw)
                last = isRange ? MathUtil::RandomRange(2.0f, 5.0f) : MathUtil::RandomZeroOne();
            EXPECT_EQ(last, isRange ? 2 + 3 * fraction : fraction) << seed << (isRange ? " in a range" : "");
        }
    }
}

class Target : public Component, public PointerHandler {
public:
    explicit Target(Ref<Trace> trace) : trace_(std::move(trace)) {}

    bool Handles(PointerAction action) const override { return action <= PointerAction::EndDrag; }

    void OnPointer(PointerAction action, const PointerData& data) override {
        constexpr const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end"};
        trace_->Add(Format("{0} {1}", Owner()->name, names[static_cast<int>(action)]));
        clickCount = data.clickCount;
        if (passesClicks && action == PointerAction::Click)
            EventUtil::PenetrateExecuteClick(data, action, true);
    }

    bool passesClicks = false;
    int clickCount = 0;

private:
    Ref<Trace> trace_;
};

class WorldPointer : public EngineTest {
protected:
    static constexpr Vec2 Middle{360, 640};

    WorldPointer() {
        PreApp::InitEngineEventSystem();
        EventUtil::Get2DRaycaster(camera);
    }

    /// 100 pixels square, in the middle of the screen.
    template <class Box = HitBox2D>
    Ref<Target> AddTarget(std::string name, float z) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->transform.localPosition.z = z;
        object->AddComponent<Box>();
        return object->AddComponent<Target>(trace);
    }

    void Tap(Vec2 position) {
        PointerDown(position);
        PointerUp();
    }

    const Ref<Trace> trace = Make<Trace>();
    const Ref<Camera> camera = SceneObject::Create("camera")->AddComponent<Camera>();
};

TEST_F(WorldPointer, TheNearestObjectGetsClicksAndDrags) {
    AddTarget("far", 5);
    const Ref<Target> near = AddTarget("near", 1);
    Tap(Middle);
    EXPECT_THAT(trace->Take(), ElementsAre("near enter", "near down", "near up", "near click"));
    Tap(Middle);
    EXPECT_EQ(near->clickCount, 2);

    PointerDown(Middle);
    trace->Take();
    PointerMove(Middle + Vec2{5, 0});
    EXPECT_THAT(trace->Take(), IsEmpty());
    PointerMove(Middle + Vec2{60, 0});
    PointerUp();
    EXPECT_THAT(trace->Take(), ElementsAre("near exit", "near begin", "near drag", "near up", "near end"));

    EventUtil::Set2DRaycasterEnabled(camera, false);
    Tap(Middle);
    EXPECT_THAT(trace->Take(), IsEmpty());
}

TEST_F(WorldPointer, APassedClickReachesOnlyTheNextObject) {
    EventUtil::Get3DRaycaster(camera);
    AddTarget("top", 1)->passesClicks = true;
    AddTarget<HitBox3D>("box", 3)->passesClicks = true;
    AddTarget("bottom", 5);
    Tap(Middle);
    EXPECT_THAT(trace->Take(), ElementsAre("top enter", "top down", "top up", "top click", "box click"));
}

}  // namespace
}  // namespace Astrolith
