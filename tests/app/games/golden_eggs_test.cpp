/*
 * Plays the golden eggs page: the prize is set on the server, the page opened from the lobby, an
 * egg tapped and a video watched before the egg bursts. Diamonds are claimed when the player
 * collects them, pieces as soon as their window appears. Several tests leave in the middle of a
 * burst, where the delayed steps must neither lose the prize nor disturb the page the player went
 * to. The last test reads the frame's draw commands to follow the hammer. Totals start from 1000
 * diamonds.
 */
#include "server/features/golden_eggs.h"

#include <gmock/gmock.h>

#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "platform/engine/display.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/screen.h"
#include "platform/toolkit/image.h"
#include "server/features/awards.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

class GoldenEggsTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    void OpenEggs(const server::Award& prize = server::CreditAward(500)) {
        // Replaces the held prize on every visit, so a test that opens the page twice has 500
        // diamonds waiting again unless it passes another prize.
        Server().EditPlayer(
            [&](server::Player player) { SetHeldAward(player, server::kGoldenEggGame, prize); });
        Tap("MainUI/btn_eggs");
    }

    /// Returns when the video has ended.
    void TapEgg(int index) {
        Tap(Format("GoldenEggsUI/com_eggs/list_eggs/{0}", index));
        Step(0.3);
    }

    // Waits for the page and the prize window to go before reading the figure, so it can be called
    // while they are still closing.
    void ExpectLobby(const std::string& diamonds) {
        AwaitClosed("GoldenEggsUI");
        AwaitClosed("HugeWinUI");
        AwaitView("MainUI");
        EXPECT_EQ(Text("BasicInfoUI/com_Info/text_diamond"), diamonds);
    }
};

TEST_F(GoldenEggsTest, OnlyAWatchedVideoBreaksAnEggAndOnlyOne) {
    OpenEggs();
    SetAdMode(AdMode::Closed);
    TapEgg(0);
    // Long enough for a burst to have finished, had the closed video wrongly started one.
    Step(6);
    EXPECT_FALSE(IsOpen("HugeWinUI"));

    SetAdMode(AdMode::Rewarded);
    // Forgets the events of the failed try, so the single click counted below belongs to the
    // second.
    TakeEvents();
    TapEgg(2);
    // The second tap comes while egg 2 is already breaking and must be ignored: one click event,
    // one claim, and 1000 + 500 diamonds.
    TapEgg(1);
    AwaitView("HugeWinUI");
    Tap("HugeWinUI/com_reward/btn_get");
    ExpectLobby("1500");
    EXPECT_THAT(Requests("C2S_egg_award"), SizeIs(1));
    const std::vector<std::string> events = TakeEvents();
    EXPECT_THAT(events, Contains("goldegg_click_video").Times(1));
    EXPECT_THAT(events, IsSupersetOf({"goldegg_click_video_success", "goldegg_click_reward_claim"}));
}

TEST_F(GoldenEggsTest, PiecesAreClaimedAtOnce) {
    OpenEggs(server::PiecesAward(12, 2));
    TapEgg(1);
    AwaitView("TopicGotPiecesUI");
    // The claim has gone out before the button is tapped. Pieces do not change the diamonds, so
    // the lobby still shows 1000.
    EXPECT_THAT(Requests("C2S_egg_award"), SizeIs(1));
    Tap("TopicGotPiecesUI/com_gotPiece/btn_generated");
    ExpectLobby("1000");
}

// Pairs each egg with a different card, since both the egg's position and the card won could
// affect which window comes up.
TEST_F(GoldenEggsTest, EveryLuckyFindOpensOverTheEggsPage) {
    for (const auto& [egg, card] : {std::pair(0, 3), {1, 7}, {2, 12}}) {
        OpenEggs(server::PiecesAward(card, 1));
        TapEgg(egg);
        AwaitView("TopicGotPiecesUI");
        // The claim has been answered by now; the page stays behind the pop-up, with its broken egg.
        Step(1);
        EXPECT_TRUE(IsOpen("GoldenEggsUI")) << "egg " << egg;
        EXPECT_FALSE(IsOpen("MainUI")) << "egg " << egg;
        Tap("TopicGotPiecesUI/com_gotPiece/btn_generated");
        ExpectLobby("1000");
    }
}

TEST_F(GoldenEggsTest, ThePrizeRowShowsWhatTheConfigurationHas) {
    // Writes through the reference into the configuration itself, so it has to happen before the
    // page opens and reads it.
    const ListRef<Ref<GoldEggReward>> prizes = CommonGlobal::Instance()->ConfData()->gold_egg_reward;
    *prizes = {Make<GoldEggReward>("diamonds", 100), Make<GoldEggReward>("diamonds", 101), nullptr};
    OpenEggs();
    const std::string rows = "GoldenEggsUI/com_eggs/list_reward/";
    // 100 still gets the first picture and 101 already the second, which pins down the border
    // between them.
    for (const auto& [row, icon] : {std::pair("0", "img_diamond100"), {"1", "img_diamond200"}}) {
        EXPECT_EQ(Find(rows + row + "/gld_reward").Cast<Loader>()->URL(),
                  CommonLoadMgr::Instance()->LoadGameVellumUrl(icon));
    }
    EXPECT_EQ(Text(rows + "1/text_reward"), "x101");
    // Row 2 has a null entry and row 3 none at all; both must stay hidden.
    EXPECT_FALSE(IsVisible(rows + "2"));
    EXPECT_FALSE(IsVisible(rows + "3"));
}

TEST_F(GoldenEggsTest, EitherRefusalIsShownAndLeadsToTheLobby) {
    AddFault({.request = "C2S_golden_egg", .error = "NO EGGS"});
    OpenEggs();
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "NO EGGS");
    ExpectLobby("1000");
    // The first tip must be gone, or the wait for the second one would be met by the old window.
    AwaitClosed("TipsUI");

    // Here the prize is shown and only its claim is refused, so the diamonds must remain at 1000.
    AddFault({.request = "C2S_egg_award", .error = "NO PRIZE"});
    OpenEggs();
    TapEgg(0);
    AwaitView("HugeWinUI");
    Tap("HugeWinUI/com_reward/btn_get");
    AwaitView("TipsUI");
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "NO PRIZE");
    ExpectLobby("1000");
}

TEST_F(GoldenEggsTest, ADeclinedMissingOrIncompletePrizeIsNotClaimed) {
    OpenEggs();
    TapEgg(0);
    AwaitView("HugeWinUI");
    Tap("HugeWinUI/com_reward/com_bg/btn_close");
    ExpectLobby("1000");

    // This visit leaves a reply behind, which the next must not use.
    OpenEggs();
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    // One fault for each visit of the loop: the first gets no answer, the second a prize of pieces
    // that names no card.
    AddFault({.request = "C2S_golden_egg", .isDropped = true});
    AddFault({.request = "C2S_golden_egg",
              .replacement = R"({"type": "S2C_golden_egg", "err": "", "data": {"type": "card_chip"}})"});
    for (int visit = 0; visit < 2; ++visit) {
        OpenEggs();
        TapEgg(0);
        // With no usable prize the broken egg leads straight back to the lobby, without a prize
        // window.
        ExpectLobby("1000");
    }
    EXPECT_THAT(Requests("C2S_egg_award"), IsEmpty());
}

TEST_F(GoldenEggsTest, LeavingWhileTheEggBurstsKeepsThePrizeAndThePageThatThePlayerWentTo) {
    OpenEggs();
    TapEgg(1);
    // With the 0.3 seconds in TapEgg, the player leaves 1.2 seconds after the tap, before the
    // prize window has opened. It must still appear, now over the lobby.
    Step(0.9);
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    EXPECT_FALSE(IsOpen("GoldenEggsUI"));
    AwaitView("HugeWinUI");
    Tap("HugeWinUI/com_reward/btn_get");
    ExpectLobby("1500");

    Tap("MainUI/btn_task");
    Tap("TaskCenterUI/list_task/3");
    TapEgg(0);
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    // Entered from the task list, the page returns there. The wait covers the rest of the burst,
    // whose end must not bring up the lobby.
    Step(6);
    EXPECT_TRUE(IsOpen("TaskCenterUI"));
    EXPECT_FALSE(IsOpen("MainUI"));
}

TEST_F(GoldenEggsTest, ABurstLeftForANewVisitNeitherPopsUpOverItNorClosesIt) {
    OpenEggs();
    TapEgg(1);
    // Leaves 0.8 seconds after the tap and comes straight back, so the old burst would end during
    // the new visit.
    Step(0.5);
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    OpenEggs();
    Step(3);
    EXPECT_FALSE(IsOpen("HugeWinUI"));
    EXPECT_TRUE(IsOpen("GoldenEggsUI"));

    // The prize waits on the server for this visit.
    TapEgg(0);
    AwaitView("HugeWinUI");
    Tap("HugeWinUI/com_reward/btn_get");
    ExpectLobby("1500");
    EXPECT_THAT(Requests("C2S_egg_award"), SizeIs(1));
}

/// Where the hammer of the picture "Sprite/golden_eggs/hammer" (150 by 220) is drawn in this frame, if it is.
struct HammerOnScreen {
    Vec2 grip, head;
    /// The lowest point of the head.
    float bottom = 0;

    // Collects the drawing of the current frame into a list of its own and takes the first picture
    // of 150 by 220 that is at least half opaque. Size is the only mark it goes by, so another
    // picture with these measures would be taken for the hammer.
    static std::optional<HammerOnScreen> Find() {
        DrawList list(Screen::Size());
        Display::Get().onCollect(list);
        for (const DrawCommand& command : list.Sorted()) {
            if (command.kind != DrawCommand::Kind::Picture || command.paint.tint.a < 0.5f ||
                command.rect.Size() != Vec2{150, 220})
                continue;
            // Maps a point of the picture through the command's transform, so the turn of the
            // swing is included.
            const auto at = [&](float x, float y) {
                return command.paint.transform.Apply(command.rect.Position() + Vec2{x, y});
            };
            // The head spans 7 to 143 across and 7 to 93 down; the grip is at 198.
            float bottom = 0;
            // Screen y grows downwards, so the lowest point is the largest y. Which corner that is
            // changes as the hammer turns, so all four are compared.
            for (const Vec2 corner : {at(7, 7), at(143, 7), at(7, 93), at(143, 93)})
                bottom = std::max(bottom, corner.y);
            // The head's centre is the middle of its span: (7 + 143) / 2 = 75 across and (7 + 93)
            // / 2 = 50 down.
            return HammerOnScreen{.grip = at(75, 198), .head = at(75, 50), .bottom = bottom};
        }
        return std::nullopt;
    }
};

TEST_F(GoldenEggsTest, TheHammerStaysOverTheTappedEggAndStrikesItsTop) {
    for (const Vec2 screen : {Vec2{720, 1280}, Vec2{1080, 2340}}) {
        // SetUp has already started a game, and the new screen size must be in the options before
        // the next start.
        QuitGame();
        options.screenWidth = static_cast<int>(screen.x);
        options.screenHeight = static_cast<int>(screen.y);
        StartGame();
        for (int egg = 0; egg < 3; ++egg) {
            SCOPED_TRACE(Format("{0}x{1}, egg {2}", screen.x, screen.y, egg));
            OpenEggs();
            const std::string row = Format("GoldenEggsUI/com_eggs/list_eggs/{0}", egg);
            // Both areas are measured before the tap, while the page is at rest.
            const Rect column = Find(row)->ScreenRect();
            const Rect shell = Find(row + "/gg_skeleton")->ScreenRect();
            // Taps directly and not through TapEgg, whose 0.3 seconds of waiting would skip the
            // first frames of the swing.
            Tap(row);
            int frames = 0, strikes = 0;
            std::vector<int> strayFrames;
            // 180 frames at 60 a second follow the hammer for 3 seconds.
            for (int frame = 0; frame < 180; ++frame) {
                Step(1.0 / 60);
                const std::optional<HammerOnScreen> hammer = HammerOnScreen::Find();
                if (!hammer) continue;
                ++frames;
                for (const Vec2 point : {hammer->grip, hammer->head}) {
                    if (point.x < column.x || point.x > column.x + column.width) strayFrames.push_back(frame);
                }
                // A strike needs the head within a fifth of the shell's width of its centre and
                // its lowest point in the top eighth. For a shell 200 by 160 that is less than 40
                // pixels to either side and at most 20 below the top edge.
                if (std::abs(hammer->head.x - shell.Center().x) < shell.width / 5 &&
                    hammer->bottom >= shell.y && hammer->bottom <= shell.y + shell.height / 8)
                    ++strikes;
            }
            // More than half a second of visible hammer is required; otherwise a hammer never
            // found would pass the check for stray frames.
            EXPECT_GT(frames, 30);
            EXPECT_THAT(strayFrames, IsEmpty()) << "over a neighbouring egg";
            EXPECT_GT(strikes, 0) << "the head never reaches the top of the egg";
            AwaitView("HugeWinUI");
            Tap("HugeWinUI/com_reward/com_bg/btn_close");
            AwaitView("MainUI");
        }
    }
}

}  // namespace
}  // namespace ProjectApp
