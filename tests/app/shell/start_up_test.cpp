#include <gmock/gmock.h>

#include <array>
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
#include "platform/engine/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/package.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// clang-format off
/// The messages that the client may send and read, in the order of registration.
constexpr std::array kRequests = {
    "C2S_reg_login", "C2S_heartbeat", "C2S_preferences", "C2S_adwords", "C2S_ad_event", "C2S_push",
    "C2S_set_personal", "C2S_update_credit", "C2S_invited", "C2S_info", "C2S_invite_wakeup",
    "C2S_invite_wakeup_collect", "C2S_daily_check_in", "C2S_gift_list", "C2S_credit2USD", "C2S_redeem",
    "C2S_redeem_cash", "C2S_broadcast", "C2S_ranking_v2", "C2S_common_raffle_history",
    "C2S_common_raffle_pool_buy_ticket", "C2S_common_raffle_pool_free_ticket", "C2S_get_common_raffle_reward",
    "C2S_common_raffle_extra_info", "C2S_clear_push", "C2S_verify_token", "C2S_get_scratcher_award",
    "C2S_scratcher", "C2S_get_card_award", "C2S_buy_scratcher", "C2S_add_game_cnt", "C2S_golden_egg",
    "C2S_egg_award", "C2S_pay_scratcher"};
constexpr std::array kReplies = {
    "S2C_reg_login", "S2C_heartbeat", "S2C_push", "S2C_set_personal", "S2C_update_credit", "S2C_except",
    "S2C_invited", "S2C_info", "S2C_invite_wakeup", "S2C_invite_wakeup_collect", "S2C_daily_check_in",
    "S2C_gift_list", "S2C_credit2USD", "S2C_redeem", "S2C_redeem_cash", "S2C_broadcast", "S2C_ranking_v2",
    "S2C_common_raffle_history", "S2C_common_raffle_pool_buy_ticket", "S2C_common_raffle_pool_free_ticket",
    "S2C_get_common_raffle_reward", "S2C_common_raffle_extra_info", "S2C_verify_token", "S2C_scratcher",
    "S2C_get_card_award", "S2C_card_level_up", "S2C_buy_scratcher", "S2C_add_game_cnt", "S2C_golden_egg",
    "S2C_egg_award", "S2C_pay_scratcher", "S2C_get_scratcher_award"};
/// The view controllers, in the order of registration.
constexpr std::array kViewControllers = {
    "DailyScratchPageUICtrl", "GoldenEggsUICtrl", "BuyScratchHelpUICtrl", "DialyScratchHelpUICtrl",
    "PayScratchHelpUICtrl", "ClaimUnlockDialogUICtrl", "MainUICtrl", "PayScratchUICtrl", "PayScratchMainUICtrl",
    "TaskCenterUICtrl", "TopicCardUICtrl", "TopicCardLevelUpUICtrl", "TopicDetailsUICtrl",
    "TopicEnergiesRuleUICtrl", "TopicGotEnergiesUICtrl", "TopicGotPiecesUICtrl", "TopicMergedUICtrl",
    "HugeWinUICtrl", "SettingUICtrl", "ActivityUICtrl", "BasicInfoUICtrl", "BroadcastUICtrl", "CheckInUICtrl",
    "CommonCongratulationUICtrl", "GameLoadingUICtrl", "LoginUICtrl", "ReconnectUICtrl", "UpdataUICtrl",
    "WaterMaskUICtrl", "InviteUICtrl", "ReferralCodeUICtrl", "LoadingUICtrl", "LotteryRankUICtrl",
    "RaffleRewardPopUICtrl", "RaffleRulesUICtrl", "RaffleUICtrl", "TicketBannerUICtrl", "FeedBackUICtrl",
    "FullRateUICtrl", "RateUsUICtrl", "GiftWalletUICtrl", "RedeemLoginUICtrl", "RedeemUICtrl",
    "RewardTransitionUICtrl", "TaskAchievenmentUICtrl", "TipsUICtrl", "WakeUpRuleUICtrl", "WakeUpUICtrl"};
// clang-format on

using StartUpTest = GameTest;

/// The packages of the assets for whose components a class is registered.
size_t CountBoundPackages() {
    size_t count = 0;
    for (const auto& folder : std::filesystem::directory_iterator(Device::AssetsFolder() + "/UI")) {
        std::string packageId, itemId;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            pugi::xml_document xml;
            if (file.path().extension() != ".xml" || !xml.load_file(file.path().c_str())) continue;
            packageId = xml.child("package").attribute("id").as_string(packageId.c_str());
            itemId = xml.select_node("/package/component/@id").attribute().as_string(itemId.c_str());
        }
        if (WidgetFactory::Find("ui://" + packageId + itemId)) ++count;
    }
    return count;
}

TEST_F(StartUpTest, EverythingIsRegistered) {
    Launch();
    EXPECT_EQ(GlobalMgr::Instance()->MgrCount(), 27);
    EXPECT_EQ(SceneMgr::Instance()->SceneCount(), 3);
    EXPECT_EQ(ConfigMgr::Instance()->TableCount(), 15);
    // A failure names what is missing or extra.
    EXPECT_THAT(WSNetMgr::Instance()->C2SProtoTypeNames(), UnorderedElementsAreArray(kRequests));
    EXPECT_THAT(WSNetMgr::Instance()->S2CProtoTypeNames(), UnorderedElementsAreArray(kReplies));
    EXPECT_EQ(ModuleMgr::Instance()->ModelCount(), 11);
    EXPECT_EQ(ModuleMgr::Instance()->CtrlCount(), 9);
    EXPECT_THAT(ModuleMgr::Instance()->UICtrlNames(), UnorderedElementsAreArray(kViewControllers));
    EXPECT_EQ(CountBoundPackages(), 26);
}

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

TEST_F(StartUpTest, APathOfTheWrongKindIsNamedAndTheGameGoesOnWithoutIt) {
    struct Case {
        const char* path;
        bool isFolder;
    };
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
    Launch();
    GameStartConst& switches = GameStartConst::Get();
    switches.openCheckIn = switches.openOffine = true;
    AwaitView("CheckInUI");
    EXPECT_FALSE(IsOpen("ReferralCodeUI"));

    Tap("CheckInUI/btn_close");
    EXPECT_TRUE(IsOpen("ReferralCodeUI"));
}

TEST_F(StartUpTest, ARestartOfTheApplicationComesBackToAWorkingLobby) {
    StartGame();
    const std::vector<std::string> views = Views();
    PreferencesMgr::Instance()->SetCoin(5);

    App::Restart();
    StepFrames(3);
    AwaitView("MainUI");
    if (IsOpen("ReferralCodeUI")) CloseView("ReferralCodeUI");
    EXPECT_EQ(Views(), views);
    EXPECT_EQ(PreferencesMgr::Instance()->Coin(), 5);
    EXPECT_EQ(PreferencesMgr::Instance()->GameStartCount(), 2);

    Tap("MainUI/btn_topic");
    EXPECT_TRUE(IsOpen("TopicCardUI"));
    Step(11);
    EXPECT_EQ(Requests("C2S_reg_login").size(), 2);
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
