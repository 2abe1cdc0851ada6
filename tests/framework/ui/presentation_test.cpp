/*
 * Checks red dots that pass their state up to a parent and survive a restart, and a camera that
 * fits its view to the screen, converts positions and shakes. The dot tests compare the exact
 * notices and the stored record; the camera tests call Init on a new engine before they measure.
 */
#include <gmock/gmock.h>

#include "framework/net/prefs_util.h"
#include "framework/ui/camera_mgr.h"
#include "framework/ui/red_dot.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/stage.h"
#include "tests/support/engine_test.h"

namespace Astrolith {
namespace {

using testing::ElementsAre;
using RedDotTest = EngineTest;
using CameraMgrTest = EngineTest;

Ref<RedDotData> Dot(std::uint32_t id) {
    return RedDotDispatcher::Instance()->GetRedDot(id);
}

TEST_F(RedDotTest, AParentIsRedWhileAnyChildIs) {
    std::vector<std::string> changes;
    const auto owner = Make<Object>();
    const RedDotDispatcher::Listener note(owner, [&](const Ref<RedDotData>& dot) {
        changes.push_back(Format("{0} {1}", dot->msgId, dot->isRed));
    });
    for (const std::uint32_t id : {1, 2, 3}) RedDotDispatcher::Instance()->AddListener(id, note);
    Dot(2)->SetParentRoot(Dot(1));
    Dot(3)->SetParentRoot(Dot(1));

    Dot(2)->Update(true);
    Dot(2)->Update(true);
    Dot(3)->Update(true);
    // A parent follows its children: clearing it while both are red does nothing, and it turns off
    // with the last one. That last change of 3 goes unnoted, as its listener has just been
    // removed.
    Dot(1)->Update(false);
    Dot(2)->Update(false);
    RedDotDispatcher::Instance()->RemoveListener(3, note);
    Dot(3)->Update(false);
    EXPECT_THAT(changes, ElementsAre("2 True", "1 True", "3 True", "2 False", "1 False"));
}

TEST_F(RedDotTest, AChangeThatStopsBelowTheTopIsSavedToo) {
    Dot(2)->SetParentRoot(Dot(1));
    Dot(3)->SetParentRoot(Dot(1));
    Dot(2)->Update(true);
    Dot(3)->Update(true);
    // Dot 1 stays red through 3, so the change stops at 2, yet the record must lose its 2.
    Dot(2)->Update(false);
    EXPECT_EQ(PrefsUtil::ReadString("RedDotDispatcher_beforeRedDotRecords"), "[1,3]");

    Step();
    RestartEngine();
    EXPECT_THAT((std::vector{Dot(1)->isRed, Dot(2)->isRed, Dot(3)->isRed}), ElementsAre(true, false, true));

    RestartEngine();
    // A record cut short is read as no red dots instead of failing.
    PrefsUtil::WriteString("RedDotDispatcher_beforeRedDotRecords", "[1,");
    EXPECT_FALSE(Dot(1)->isRed);
}

TEST_F(CameraMgrTest, TheDesignsWidthStaysVisibleOnATallScreen) {
    const struct {
        int width, height;
        float size;
    } cases[] = {{720, 1280, 6.4f}, {1200, 1600, 6.4f}, {1080, 2340, 7.8f}};
    // Half the visible width is at least 3.6 units: on 1080x2340 the size grows to 3.6 * 2340 /
    // 1080 = 7.8, while a wider screen keeps 6.4.
    for (const auto& [width, height, size] : cases) {
        RestartEngine();
        Screen::SetResolution(width, height);
        CameraMgr::Instance()->Init();
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, size);
    }
    EXPECT_EQ(ScreenConst::GetCurrResolutionInfo(), "1080x2340");

    Stage::Get().SetDesignSize(ScreenConst::StandardResolution);
    // The stage is 720 by 1560 here, with 100 of its units to one of the world and (100, 100) in
    // its middle, so the point lies 100 right of (360, 780) and 200 above it.
    const Vec2 point = CameraMgr::Instance()->WorldPosToUIPos({101, 102, 0});
    EXPECT_NEAR(point.x, 360 + 100, 0.05);
    EXPECT_NEAR(point.y, 780 - 200, 0.05);
    EXPECT_NEAR(CameraMgr::Instance()->UIPosToWorldPos(point).y, 102, 0.001);
}

TEST_F(CameraMgrTest, OverlappingShakesEndWhereTheFirstBegan) {
    const auto cameras = CameraMgr::Instance();
    cameras->Init();
    cameras->ShakeGamePlayCamera();
    Step(0.25);
    EXPECT_NE(cameras->mainCameraGo->transform.localPosition, Vec3());
    // Started while the camera is displaced, the second shake must not take that spot for its
    // resting place.
    cameras->ShakeGamePlayCamera();
    Step(0.8);
    EXPECT_EQ(cameras->mainCameraGo->transform.localPosition, Vec3());
}

}  // namespace
}  // namespace Astrolith
