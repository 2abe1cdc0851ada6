/*
 * Checks the ticker that runs broadcast texts along the bottom of the screen: their order, speed
 * and spacing, the handling of odd messages, and what holds a text back. The tests push raw
 * messages through the local server, then either look at the banner's fields or let Watch step the
 * game until the banner closes. A second fixture repeats the start on several screen sizes and
 * compares the banner's rectangle with the labels, buttons and card of the pages above it.
 */
#include <gmock/gmock.h>

#include "app/engagement/broadcast/broadcast_model.h"
#include "app/games/scratch/scratch_cover.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "app/ui_bindings/CS607_broadcast/bindings.h"
#include "platform/base/format.h"
#include "platform/engine/canvas.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/toolkit/inspection.h"
#include "platform/toolkit/stage.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::ElementsAre;

class BroadcastTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Dump puts the text into the message as a JSON string, with its line breaks escaped.
    // Push("A", 5) sends a pri of 5 and a def of "A".
    void Push(const std::string& text, int priority = 0) {
        Server().PushText(R"({"type": "S2C_broadcast", "data": {"pri": )" + ToText(priority) +
                          R"(, "msg": {"def": )" + Json(text).Dump() + "}}}");
    }

    Ref<UI::CS607_broadcast::com_broad> Banner() const {
        return Find("BroadcastUI/com_broad").Cast<UI::CS607_broadcast::com_broad>();
    }

    /// The texts that enter the banner from now until it closes.
    std::vector<std::string> Watch() {
        EXPECT_TRUE(StepUntil([this] { return IsOpen("BroadcastUI"); }, 2));
        // The reference keeps the banner's fields readable in the step in which the view closes,
        // as look reads them before it asks whether the view is open.
        const Ref<UI::CS607_broadcast::com_broad> banner = Banner();
        std::vector<std::string> texts;
        std::map<TextField*, bool> wasRunning;
        const auto look = [&] {
            for (const Ref<TextField>& field : {banner->text_broadcast1, banner->text_broadcast2}) {
                // A field enters when its left edge passes 550. One text is noted once however
                // many steps it takes to cross, and the field counts anew after it has gone back
                // to the right.
                const bool isRunning = field->X() < 550;
                // The exchange stands first so that it runs at each look. Behind an isRunning that
                // was false it would be skipped, the stored flag would stay true, and the next
                // text in that field would be missed.
                if (!std::exchange(wasRunning[field.Get()], isRunning) && isRunning) {
                    texts.push_back(field->ShownText());
                }
            }
            return !IsOpen("BroadcastUI");
        };
        EXPECT_TRUE(StepUntil(look, 40));
        return texts;
    }
};

TEST_F(BroadcastTest, HigherPrioritiesRunFirstAndEqualOnesInTheirOrder) {
    // "low" is pushed first and still runs last: C has 7, then A, B and D share 5 and keep their
    // order, then comes 1.
    for (const auto& [text, priority] : {std::pair("low", 1), {"A", 5}, {"B", 5}, {"C", 7}, {"D", 5}}) {
        Push(text, priority);
    }
    EXPECT_THAT(Watch(), ElementsAre("C", "A", "B", "D", "low"));
}

TEST_F(BroadcastTest, TextsKeepTheirSpeedAndGapAndLetTouchesThrough) {
    Push("The first text");
    Push("The second text");
    AwaitView("BroadcastUI");
    const Ref<TextField> first = Banner()->text_broadcast1;
    const float start = first->X();
    Step(2.5);
    // 500 units in 2.5 seconds, which is 200 per second.
    EXPECT_NEAR(start - first->X(), 500, 5);
    EXPECT_NEAR(Banner()->text_broadcast2->X() - first->X() - first->Width(), 250, 8);

    Open(UICtrlMsg::C_OpenInviteUI);
    Tap("InviteUI/btn_close");
    EXPECT_TRUE(IsOpen("BroadcastUI"));
    EXPECT_FALSE(IsOpen("InviteUI"));
}

TEST_F(BroadcastTest, HostileTextsAreDroppedOrShownAsTheyStand) {
    // In turn: no data, no msg, a msg without def, and an error beside a msg that would be fine on
    // its own.
    for (const char* rest : {R"("data": null)", R"("data": {})", R"("data": {"msg": {"FR": "Salut"}})",
                             R"("err": "NO", "data": {"msg": {"def": "refused"}})"}) {
        Server().PushText(R"({"type": "S2C_broadcast", )" + std::string(rest) + "}");
    }
    Step(1);
    EXPECT_FALSE(IsOpen("BroadcastUI"));

    // Only a check-in text with a name after the slash becomes a sentence. The name "{0}" is not
    // filled in again, the part after the second slash is dropped, and a line break turns into a
    // space.
    for (const char* text : {"Check In", "Check In/{0}/x", "Bonus/Ann", "[color=#ff0000]{x=1}", "a\nb"})
        Push(text);
    EXPECT_THAT(Watch(), ElementsAre("Check In", "Congratulations on {0} get $1 cash gift", "Bonus/Ann",
                                     "[color=#ff0000]{x=1}", "a b"));

    Server().PushText(R"({"type": "S2C_info", "data": {"basic": {"gifts_switch": false}}})");
    Push(std::string(20000, 'W'));
    AwaitView("BroadcastUI");
    SaveScreenshot(TempFolder() + "/long.png");
    // With gifts_switch off, the sentence speaks of diamonds in place of the $1 above.
    EXPECT_EQ(BroadcastModel::CheckInBroadCastTest("Check In/Ann"),
              "Congratulations on Ann get 18000 diamonds");
}

TEST_F(BroadcastTest, ATextWaitsForTheFocusTheSwitchAndTheClosingBanner) {
    Engine::Get().SetFocus(false);
    // The text is held back and not lost: Watch finds it once the focus returns.
    Push("focus");
    Step(1);
    EXPECT_FALSE(IsOpen("BroadcastUI"));
    Engine::Get().SetFocus(true);
    EXPECT_THAT(Watch(), ElementsAre("focus"));

    CommonConst::SetOpenBroadcastFunc(false);
    CommonGlobal::Instance()->DispatchLocalBroadcast("switch");
    EXPECT_FALSE(IsOpen("BroadcastUI"));
    CommonConst::SetOpenBroadcastFunc(true);
    ASSERT_TRUE(StepUntil([this] { return Banner()->tra_broadcastClose->IsPlaying(); }));
    // Pushed while the closing transition plays, the text cannot join the run that is ending. The
    // banner closes first and then opens again for it.
    Push("late");
    AwaitClosed("BroadcastUI", 1);
    EXPECT_THAT(Watch(), ElementsAre("late"));

    // Opened with no text waiting, the banner closes by itself.
    Open(UICtrlMsg::C_OpenBroadcastUI);
    AwaitClosed("BroadcastUI", 1);
}

class TickerOnScreenTest : public BroadcastTest, public testing::WithParamInterface<Pos> {
protected:
    void SetUp() override {
        // The size has to be set before StartGame, so this does not call the base SetUp, which
        // would start the game at once.
        options.screenWidth = GetParam().x;
        options.screenHeight = GetParam().y;
        StartGame();
        Push("Lucky Lily just won 5000 diamonds on Fruit Frenzy, and Sam won 3000 on Safari Gold!");
        AwaitView("BroadcastUI");
    }

    /// The texts and buttons of a page that the ticker passes over, the lists' rows aside: they scroll away.
    void ExpectClearOfTheTicker(std::string_view view) {
        const float top = Banner()->ScreenRect().y;
        for (const WidgetReport& widget : DescribeWidgets(Find(view).Cast<Panel>())) {
            // The prefix is matched at the start of the path, so a button nested in another
            // component counts only when it has a text.
            const bool isShown = widget.isOnScreen && (widget.text || widget.path.starts_with("btn_"));
            if (!isShown || widget.path.find("list_") != std::string::npos) continue;
            EXPECT_LE(widget.rect.Bottom(), top) << view << "/" << widget.path;
        }
    }
};

TEST_P(TickerOnScreenTest, RunsInItsStripAndHidesNoLabelAndNoCard) {
    // The strip is the bottom 40 pixels of the design, at whatever scale.
    const float scale = Stage::Get().ContentScale();
    const Rect banner = Banner()->ScreenRect();
    // At a scale of 1.5 the strip takes 60 pixels, and on a height of 2340 it would start at 2280.
    EXPECT_NEAR(banner.y, GetParam().y - 40 * scale, 1);
    EXPECT_LE(banner.Bottom(), GetParam().y + 0.5);
    ExpectClearOfTheTicker("MainUI");

    Tap("MainUI/list_main/0/item_bg");
    ExpectClearOfTheTicker("DailyScratchPageUI");
    const Ref<RectLayout> card = Scene::Get().Find("container")->GetComponent<RectLayout>();
    EXPECT_LE(card->ScreenRect().Bottom(), banner.y);
}

// GoogleTest wants letters, digits and underscores in these names, hence forms such as 720x1280.
INSTANTIATE_TEST_SUITE_P(Phones, TickerOnScreenTest,
                         testing::Values(Pos{720, 1280}, Pos{1080, 2340}, Pos{480, 854}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

}  // namespace
}  // namespace ProjectApp
