/*
 * Checks what a start of the game sets up and in which order its loading steps, pop-ups and scenes
 * follow, including starts after a restart or with unusable paths. The registration test compares
 * the running game with names read from the sources, helped by two functions that list the UI
 * packages on either side. The other tests drive the game through the shared fixture and watch
 * views, dispatched messages and the log, so a listener has to be in place before the steps it is
 * meant to record.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <pugixml.hpp>

#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_init_ctrl.h"
#include "app/shell/messages.h"
#include "app/shell/project_application.h"
#include "framework/content/config/config_mgr.h"
#include "framework/content/scenes/scene_mgr.h"
#include "framework/core/app/app.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/managers/global_mgr.h"
#include "framework/core/modules/module_mgr.h"
#include "framework/net/ws_net_mgr.h"
#include "framework/ui/base_ui.h"
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/package.h"
#include "tests/support/game_test.h"
#include "tests/support/source_tree.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

using StartUpTest = GameTest;

/// The packages of the assets for whose components a class is registered.
std::vector<std::string> BoundPackages() {
    std::vector<std::string> bound;
    for (const auto& folder : std::filesystem::directory_iterator(Device::AssetsFolder() + "/UI")) {
        std::string packageId, itemId;
        // The two ids may stand in different files of a folder, read in any order. as_string falls
        // back to the value found so far, so a file that lacks an id does not wipe it.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            pugi::xml_document xml;
            if (file.path().extension() != ".xml" || !xml.load_file(file.path().c_str())) continue;
            packageId = xml.child("package").attribute("id").as_string(packageId.c_str());
            itemId = xml.select_node("/package/component/@id").attribute().as_string(itemId.c_str());
        }
        // The lookup key is both ids joined without a separator. One component stands for its
        // whole package, so a package counts as bound once that component has a class.
        if (WidgetFactory::Find("ui://" + packageId + itemId)) bound.push_back(folder.path().filename());
    }
    return bound;
}

/// The packages for which the sources hold generated classes.
std::vector<std::string> GeneratedPackages() {
    std::vector<std::string> packages;
    for (const auto& folder : std::filesystem::directory_iterator(SourceFolder() + "/app/ui_bindings"))
        packages.push_back(folder.path().filename());
    return packages;
}

TEST_F(StartUpTest, EverythingIsRegistered) {
    Launch();
    // These three counts are fixed numbers and must be changed by hand when a manager, scene or
    // table is added or removed. The lists below follow the sources by themselves.
    EXPECT_EQ(GlobalMgr::Instance()->MgrCount(), 27);
    EXPECT_EQ(SceneMgr::Instance()->SceneCount(), 3);
    EXPECT_EQ(ConfigMgr::Instance()->TableCount(), 15);
    // Each message, model, controller and view controller that the sources declare, and no other; a failure
    // names what is missing or extra.
    const auto declared = [](const std::string& folder, const std::string& pattern) {
        // The group in the pattern captures the name. The matcher keeps its own copy of the names,
        // so the temporary list may go.
        return UnorderedElementsAreArray(DeclaredNames(folder, pattern));
    };
    EXPECT_THAT(WSNetMgr::Instance()->C2SProtoTypeNames(),
                declared("app/protocol", R"(struct (\w+)\s*:\s*C2SJsonProto<)"));
    EXPECT_THAT(WSNetMgr::Instance()->S2CProtoTypeNames(),
                declared("app/protocol", R"(struct (\w+)\s*:\s*S2CJsonProto<)"));
    EXPECT_THAT(ModuleMgr::Instance()->ModelNames(),
                declared("app", R"(class (\w+)\s*(?:final\s*)?:\s*public BaseModel\b)"));
    EXPECT_THAT(ModuleMgr::Instance()->CtrlNames(),
                declared("app", R"(class (\w+)\s*(?:final\s*)?:\s*public BaseCtrl\b)"));
    // Goes by the ending of the class name and not by a base class, so a view controller named
    // otherwise would not be expected here.
    EXPECT_THAT(ModuleMgr::Instance()->UICtrlNames(),
                declared("app", R"(class (\w+UICtrl)\s*(?:final\s*)?:)"));
    EXPECT_THAT(BoundPackages(), UnorderedElementsAreArray(GeneratedPackages()));
}

TEST_F(StartUpTest, TheBarWalksThroughItsStepsAndOnlyTheFirstRunIsANewInstall) {
    Launch();
    std::vector<int> steps;
    const auto record = [&](const Arg& value) { steps.push_back(value.As<int>().value()); };
    // Added before the first wait, so that no step is missed. The exact list also fails when a
    // value is repeated or comes out of order.
    AppDispatcher::Instance()->AddListener(AppMsg::UI_SetLoadingUIProgress, {ProcessOwner(), record});
    AwaitClosed("LoadingUI");

    EXPECT_THAT(steps, ElementsAre(20, 25, 30, 60, 70, 80, 90, 100));
    EXPECT_THAT(TakeEvents(), Contains("new_user_init_main_page"));
    EXPECT_FALSE(Text("WaterMaskUI/text_code").empty());

    RestartGame();
    EXPECT_FALSE(ProjectApplication::Instance()->isNewInstall);
}

TEST_F(StartUpTest, APathOfTheWrongKindIsNamedAndTheGameGoesOnWithoutIt) {
    struct Case {
        const char* path;
        bool isFolder;
    };
    // The flag tells what is put at the path, which is the opposite of what belongs there: a file
    // in place of the CrashReports folder, a folder in place of the device-id file.
    for (const Case c : {Case{"CrashReports", false}, Case{"device-id", true}}) {
        SCOPED_TRACE(c.path);
        const std::string path = options.dataFolder + "/" + c.path;
        std::filesystem::remove_all(path);
        if (c.isFolder) {
            std::filesystem::create_directories(path);
        } else {
            WriteFileAtomically(path, "not a folder");
        }
        StartGame();
        EXPECT_TRUE(std::ranges::any_of(LogEntries(), [&](const LogEntry& entry) {
            return entry.kind == LogKind::Error && entry.message.find(path) != std::string::npos;
        }));
        QuitGame();
    }
}

TEST_F(StartUpTest, ThePopUpsComeOneAfterTheOtherAndThoseNotDueAreSkipped) {
    std::erase(options.greetings, "ReferralCodeUI");
    Launch();
    GameStartConst& switches = GameStartConst::Get();
    // Both switches are on, yet closing the check-in leads straight to ReferralCodeUI, because a
    // pop-up that is not due is passed over even with its switch on.
    switches.openCheckIn = switches.openOffine = true;
    AwaitView("CheckInUI");
    EXPECT_FALSE(IsOpen("ReferralCodeUI"));

    Tap("CheckInUI/btn_close");
    EXPECT_TRUE(IsOpen("ReferralCodeUI"));
}

TEST_F(StartUpTest, APopUpClosedByAnyPathLetsTheNextComeOnceAndOnlyAfterWhatItOpened) {
    std::erase(options.greetings, "ReferralCodeUI");
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"its close button", [this] { Tap("CheckInUI/btn_close"); }},
        {"its controller", [this] { Open(UICtrlMsg::C_CloseCheckInUI); }},
        {"a claimed reward",
         [this] {
             Tap("CheckInUI/com_bottomStatus/btn_get");
             AwaitView("CommonCongratulationUI");
             // The claimed reward opens a view of its own, and the next pop-up has to wait until
             // that one is closed too.
             EXPECT_FALSE(IsOpen("ReferralCodeUI")) << "over the congratulation";
             Tap("CommonCongratulationUI/btn_get");
         }},
    };
    for (const auto& [path, close] : paths) {
        SCOPED_TRACE(path);
        KillGame();
        GameStartConst::Get().openCheckIn = true;
        // Shared with the listener by value, so the count stays valid should the listener outlive
        // this round of the loop. The comparison adds 1 for the wanted view and 0 for others.
        const auto opened = Make<int>(0);
        AppDispatcher::Instance()->AddListener(
            AppMsg::UIEvent_UIOpen, {ProcessOwner(), [opened](const Arg& view) {
                                         *opened += view.AsRef<BaseUI>()->uiName == "ReferralCodeUI";
                                     }});
        Launch();
        AwaitView("CheckInUI");
        close();
        AwaitView("ReferralCodeUI");
        // Asks for the next step once more, as a second closing path would. The five seconds leave
        // time for a wrongly repeated pop-up to appear and be counted.
        CtrlDispatcher::Instance()->Dispatch(CtrlMsg::NextGameStartProcess);
        Step(5);
        EXPECT_EQ(*opened, 1);
        EXPECT_TRUE(IsOpen("ReferralCodeUI"));
    }
}

TEST_F(StartUpTest, ARestartOfTheApplicationComesBackToAWorkingLobby) {
    StartGame();
    const std::vector<std::string> views = Views();
    PreferencesMgr::Instance()->SetCoin(5);

    App::Restart();
    // Without these frames the wait for MainUI could be met by the view from before the restart.
    StepFrames(3);
    AwaitView("MainUI");
    AwaitGreetings();
    EXPECT_EQ(Views(), views);
    EXPECT_EQ(PreferencesMgr::Instance()->Coin(), 5);
    EXPECT_EQ(PreferencesMgr::Instance()->GameStartCount(), 2);

    Tap("MainUI/btn_topic");
    EXPECT_TRUE(IsOpen("TopicCardUI"));
    Step(11);
    // This restart stays in the same run, so the requests are counted on: one login before it and
    // one after. The 11 seconds before would bring out a further login by a leftover of the old
    // session.
    EXPECT_EQ(Requests("C2S_reg_login").size(), 2);
}

TEST_F(StartUpTest, TheDisplayModesApplyAtOnceAndAtTheNextStart) {
    StartGame();
    EXPECT_EQ(Engine::Get().targetFrameRate, 60);
    ProjectApplication::Instance()->SetIsHDMode(false);
    ProjectApplication::Instance()->SetIsHFRMode(false);
    // The first round checks the running game, the second the start after it, which has to read
    // the modes from storage.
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
        // Checked without a step in between: the loading view must be open as soon as the switch
        // is asked for.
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
    // 5.4 seconds after the call the view is still open, and at 5.6 it is gone, so a wait of 5
    // lasts about half a second longer than its number.
    Step(5);
    EXPECT_TRUE(IsVisible("GameLoadingUI/img_loading"));
    Step(0.2);
    EXPECT_FALSE(IsOpen("GameLoadingUI"));
}

}  // namespace
}  // namespace ProjectApp
