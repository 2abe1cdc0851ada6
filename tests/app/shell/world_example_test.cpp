/*
 * Drags one object with the pointer and checks where it lands, what is logged, and that clicks
 * reach both objects that overlap at the point of release.
 */
#include "app/shell/world_event_listener_example.h"
#include "tests/support/engine_test.h"

namespace ProjectApp {
namespace {

using WorldExampleTest = EngineTest;

TEST_F(WorldExampleTest, ADraggedTargetFollowsThePointerAndThenLetsClicksThrough) {
    const Ref<SceneObject> eye = SceneObject::Create("eye");
    eye->AddComponent<WorldPointerRouter>();
    eye->AddComponent<PointerSource>();
    const Ref<SceneObject> coin = SceneObject::Create("coin");
    const Ref<SceneObject> purse = SceneObject::Create("purse");
    purse->transform.localPosition = {1, 2, 5};
    eye->AddComponent<WorldEventListenerExample>(eye->AddComponent<Camera>(),
                                                 std::vector<Weak<SceneObject>>{coin, purse});

    PointerDown({360, 640});
    PointerMove({460, 440});
    // The pointer went 100 pixels right and 200 up, as screen y grows downwards. At 100 pixels to
    // a unit that is (1, 2), where the purse lies behind the coin.
    EXPECT_NEAR((coin->transform.Position() - Vec3{1, 2, 0}).Length(), 0, 0.001);
    PointerUp();
    for (const char* line : {"进入物体 coin", "离开物体 coin", "点击物体 coin", "点击物体 purse"})
        EXPECT_TRUE(Logged(line)) << line;
}

}  // namespace
}  // namespace ProjectApp
