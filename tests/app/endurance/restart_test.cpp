/*
 * Restarts the app inside one process, first from each main screen and then many times over, and
 * checks what the former run leaves behind. The first test keeps weak references to the old
 * managers and views, which hold nothing alive themselves, and expects them all to be empty after
 * the restart. The second compares the number of scene objects and the heap size.
 */
#include "app/engagement/check_in/check_in_global.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "framework/ui/ui_mgr.h"
#include "platform/engine/scene.h"
#include "tests/app/endurance/endurance_test.h"
#include "tests/support/long_run.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace ProjectApp {
namespace {

using RestartTest = EnduranceTest;

TEST_F(RestartTest, ComesBackToAWorkingLobbyFromEveryScreen) {
    StartGame(1);
    for (const Destination& screen : MainScreens()) {
        GoTo(screen);
        std::vector<Weak<Object>> former = {UIMgr::Instance(), PreferencesMgr::Instance()};
        for (const Ref<BaseUI>& view : UIMgr::Instance()->OpenViews()) {
            former.insert(former.end(), {view, view->baseUI});
        }

        RestartApp();
        ReturnToLobby();
        for (const Weak<Object>& object : former) EXPECT_FALSE(object) << screen.view;
        EXPECT_EQ(Server().ConnectionCount(), 1u);
        // The balance changes on the server after the restart, so the new run has to take in the
        // change over its own connection.
        Server().EditPlayer([](server::Player player) {
            player.GrantCredit(7);
            player.PushInfo({"basic"});
        });
        Wait(0.5);
        CheckBalance();
    }
}

TEST_F(RestartTest, LeavesNothingBehind) {
    // A journal that grew with the requests would look like a leak in the byte count below.
    options.keepsJournal = false;
    StartGame(1);
    const auto restart = [this](int times) {
        for (int i = 0; i < times; ++i) {
            for (const std::size_t screen : {1, 5, 7}) {
                ReturnToLobby();
                GoTo(MainScreens()[screen]);
            }
            RestartApp();
        }
        Wait(2);
        Host().TakeCalls();
        CheckNoException();
        return std::pair(Scene::Get().Objects().size(), __sanitizer_get_current_allocated_bytes());
    };
    // The baseline follows two rounds, so what the first restarts allocate once and keep counts on
    // both sides.
    const auto [objectsBefore, bytesBefore] = restart(2);
    const auto [objects, bytes] = restart(SizeOfRun(3, 100));
    EXPECT_EQ(objects, objectsBefore);
    // The heap is shared with the local server and the caches, which move it by some tens of KiB.
    EXPECT_LT(bytes, bytesBefore + 256 * 1024);
}

}  // namespace
}  // namespace ProjectApp
