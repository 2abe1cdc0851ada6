#pragma once

#include <gmock/gmock.h>

#include "app/games/scratch/scratch_surface.h"
#include "app/shell/account/preferences_mgr.h"
#include "platform/engine/canvas.h"
#include "platform/engine/scene.h"
#include "server/features/awards.h"
#include "tests/support/game_test.h"

namespace ProjectApp {

/// What the plays of the daily and of the paid card share.
class ScratchCardTest : public GameTest {
protected:
    static constexpr const char* kCollect = "HugeWinUI/com_reward/btn_get";
    static constexpr const char* kWatchVideo = "HugeWinUI/com_reward/btn_play";
    static constexpr const char* kDecline = "HugeWinUI/com_reward/com_bg/btn_close";
    static constexpr const char* kBack = "BasicInfoUI/com_titleInfo/btn_back";

    static server::Award Diamonds(int amount, bool isInterstitial = false, bool isVideo = false) {
        return {.type = "credit", .amount = amount, .is_interstitial = isInterstitial, .is_video = isVideo};
    }

    void Hold(const char* game, const server::Award& award) {
        Server().EditPlayer([&](server::Player player) { SetHeldAward(player, game, award); });
    }

    static std::vector<Ref<ScratchSurface>> Surfaces() {
        return Scene::Get().RunningComponents<ScratchSurface>();
    }
    /// An object of the open card, by its name in the template.
    static Ref<SceneObject> Part(std::string_view name) { return Scene::Get().Find("container")->Find(name); }
    static Rect PlaceOf(std::string_view name) {
        return Part(name)->GetComponent<RectLayout>()->ScreenRect();
    }

    /// From the left edge of one cell to the right edge of another.
    void RubAcross(std::string_view first, std::string_view last, float pixelsPerFrame = 40) {
        const Rect from = PlaceOf(first);
        Stroke({{from.x, from.Center().y}, {PlaceOf(last).Right(), from.Center().y}}, pixelsPerFrame);
        Step(0.3);
    }

    /// The names of the cells with a ring on show, one for each ring.
    static std::vector<std::string> RingedCells() {
        std::vector<std::string> cells;
        for (const Ref<SceneObject>& object : Scene::Get().Objects()) {
            if (object->name == "RedCircle" && object->transform.localScale.x > 0)
                cells.push_back(object->Parent()->name);
        }
        return cells;
    }

    std::vector<Json> Claims() { return Requests("C2S_get_scratcher_award"); }

    /// On the server and in the client.
    void ExpectDiamonds(int amount) {
        EXPECT_EQ(ServerCredit(), amount);
        EXPECT_EQ(PreferencesMgr::Instance()->credit, amount);
    }
};

}  // namespace ProjectApp
