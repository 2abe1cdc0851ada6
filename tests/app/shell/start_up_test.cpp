#include <gmock/gmock.h>

#include "app/shell/messages.h"
#include "app/shell/project_application.h"
#include "framework/content/scenes/scene_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheBarWalksThroughItsStepsAndOnlyTheFirstRunIsANewInstall) {
    Launch();
    std::vector<int> steps;
    const auto record = [&](const Arg& value) { steps.push_back(value.As<int>().value()); };
    AppDispatcher::Instance()->AddListener(AppMsg::UI_SetLoadingUIProgress, {ProcessOwner(), record});
    AwaitClosed("LoadingUI");

    EXPECT_THAT(steps, ElementsAre(20, 25, 30, 60, 70, 80, 90, 100));
    EXPECT_THAT(TakeEvents(), Contains("new_user_init_main_page"));
    EXPECT_FALSE(Text("WaterMaskUI/text_code").empty());

    RestartGame();
    EXPECT_FALSE(ProjectApplication::Instance()->isNewInstall);
}

TEST_F(StartUpTest, TheDisplayModesApplyAtOnceAndAtTheNextStart) {
    StartGame();
    EXPECT_EQ(Engine::Get().targetFrameRate, 60);
    ProjectApplication::Instance()->SetIsHDMode(false);
    ProjectApplication::Instance()->SetIsHFRMode(false);
    for (int run = 0; run < 2; ++run) {
        Step(0.1);
        EXPECT_EQ(Screen::Size(), (Vec2{612, 1088}));
        EXPECT_EQ(Engine::Get().targetFrameRate, 30);
        RestartGame();
    }
}

TEST_F(StartUpTest, TheIdleScenesCanBeEntered) {
    StartGame();
    for (const auto& [index, line] :
         {std::pair(1, "[LobbyScene]ShowScene"), {2, "[GamePlayScene]ShowScene"}}) {
        SceneMgr::Instance()->SwitchScene(index);
        EXPECT_TRUE(IsOpen("LoadingUI"));
        AwaitClosed("LoadingUI");
        EXPECT_TRUE(Logged(line));
    }
}

TEST_F(StartUpTest, AWaitShowsItsSpinnerLateAndEndsItself) {
    StartGame();
    App::DisplayWaitTimeUI(5, {});
    Step(0.4);
    EXPECT_FALSE(IsVisible("GameLoadingUI/img_loading"));
    Step(5);
    EXPECT_TRUE(IsVisible("GameLoadingUI/img_loading"));
    Step(0.2);
    EXPECT_FALSE(IsOpen("GameLoadingUI"));
}

}  // namespace
}  // namespace ProjectApp
