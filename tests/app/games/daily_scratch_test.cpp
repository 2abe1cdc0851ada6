/*
 * Plays scratch cards from the lobby to the claimed prize and checks the foil, the ringed symbols,
 * the claims sent and the diamonds shown. A test puts an award on the server, opens the card, rubs
 * three rows clear and waits for the prize window. When the claim goes out depends on the award:
 * at once for a plain prize, after collecting for one with an ad, after a watched video for a
 * video prize. The remaining tests break that path with the back button, a lost connection or
 * unusable replies. A new game starts with 1000 diamonds, from which the expected totals follow.
 */
#include "app/games/daily_scratch/box_item_ctrl.h"
#include "app/games/lobby/main_item_bean.h"
#include "app/shell/messages.h"
#include "framework/core/dispatch/dispatchers.h"
#include "platform/animation/particles.h"
#include "platform/engine/preferences.h"
#include "platform/engine/resources.h"
#include "platform/toolkit/image.h"
#include "tests/app/games/scratch_card_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

constexpr const char* kPage = "DailyScratchPageUI";
constexpr const char* kBarDiamonds = "BasicInfoUI/com_Info/text_diamond";

class DailyScratchTest : public ScratchCardTest {
protected:
    // The award is set before the tap, so that it is already in place when the opening page asks
    // for it.
    void OpenCard(const server::Award& award) {
        Hold(scratcherType::daily_scratcher, award);
        Tap("MainUI/list_main/0/item_bg");
    }

    // The nine cells lie in rows of three, so three strokes clear the card. The prize window opens
    // within about 2.2 seconds of the last stroke, hence the wait of 2.5.
    void ScratchCard() {
        RubAcross("i1", "i3");
        RubAcross("i4", "i6");
        RubAcross("i7", "i9");
        Step(2.5);
    }

    void Play(const server::Award& award) {
        OpenCard(award);
        ScratchCard();
    }

    /// Of the foil, at the middle of a cell.
    static bool IsCovered(std::string_view cell) {
        // Turns the cell's centre from screen to foil coordinates and reads the alpha there: above
        // 0 means foil is left. A card must be open, as the first surface is used.
        const Vec2 pixel = Surfaces().at(0)->ScreenPoint2Pixel(PlaceOf(cell).Center());
        return Surfaces().at(0)->Cover().texture->GetPixel(TruncateToInt(pixel.x), TruncateToInt(pixel.y)).a >
               0;
    }

    // Besides the views, this checks that closing the page left no scratch surface behind. A
    // pop-up may still lie over the lobby.
    void ExpectLobby() {
        EXPECT_TRUE(IsOpen("MainUI"));
        EXPECT_FALSE(IsOpen(kPage));
        EXPECT_THAT(Surfaces(), IsEmpty());
    }
};

// The parameter is a screen size, which must go into the options before StartGame.
class DailyScratchOnScreenTest : public DailyScratchTest, public testing::WithParamInterface<Pos> {};

TEST_P(DailyScratchOnScreenTest, ThreeStrokesWinAPrizeThatIsStillThereAfterARestart) {
    options.screenWidth = GetParam().x;
    options.screenHeight = GetParam().y;
    StartGame();
    OpenCard(Diamonds(250, /*isInterstitial=*/true));
    EXPECT_FALSE(IsOpen("MainUI"));

    // Clearing the top row frees i2 and must not touch i5 in the row below.
    RubAcross("i1", "i3");
    EXPECT_FALSE(IsCovered("i2"));
    EXPECT_TRUE(IsCovered("i5"));
    EXPECT_GT(Scene::Get().Find("Eff_coinTrail")->GetComponent<ParticleEmitter>()->ParticleCount(), 0);
    RubAcross("i4", "i6");
    // Two rows of three are not enough to count as cleared; the third one is.
    EXPECT_FALSE(Surfaces().at(0)->IsCleared());
    RubAcross("i7", "i9");
    ASSERT_TRUE(Surfaces().at(0)->IsCleared());

    Step(1.2);
    // The ringed cells come first and must all carry the same winning picture; the prize window
    // follows within another second.
    EXPECT_THAT(RingedCells(), SizeIs(3));
    for (const std::string& cell : RingedCells())
        EXPECT_EQ(Part(cell)->GetComponent<CanvasPicture>()->sprite,
                  Resources::Load<Sprite>("Sprite/scratch/1/img_1"));
    EXPECT_FALSE(IsOpen("HugeWinUI"));
    AwaitView("HugeWinUI", 1);
    // A prize with an ad is not claimed when its window opens, only once it has been collected.
    EXPECT_THAT(Claims(), IsEmpty());

    Tap(kCollect);
    AwaitView("MainUI");
    ExpectLobby();
    EXPECT_THAT(Claims(), ElementsAre(Json::Parse(R"({"game": "daily_scratcher", "id": 1})")));
    EXPECT_THAT(TakeEvents(),
                IsSupersetOf({"dailyscratch_click", "dailyscratch_reward", "dailyscratch_click_back"}));
    EXPECT_EQ(Text(kBarDiamonds), "1250");
    // 1000 + 250 must still be there after a restart, so the sum is more than a figure counted up
    // on screen.
    RestartGame();
    EXPECT_EQ(Text(kBarDiamonds), "1250");
}

// Names the cases "720x1280" and "1080x2340"; GoogleTest accepts only letters, digits and
// underscores here.
INSTANTIATE_TEST_SUITE_P(Phones, DailyScratchOnScreenTest, testing::Values(Pos{720, 1280}, Pos{1080, 2340}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.x, info.param.y); });

TEST_F(DailyScratchTest, EachCardsHelpShowsItsOwnSymbols) {
    StartGame();
    std::vector<Ref<Texture>> pictures;
    for (const auto& [design, kind] : {std::pair(1, EnterType::daily_rect), {10, EnterType::daily_square}}) {
        Hold(scratcherType::daily_scratcher, Diamonds(100));
        // Opens the page with a chosen design directly, without going through the lobby's list.
        UICtrlDispatcher::Instance()->Dispatch(UICtrlMsg::DailyScratchPageUI_Open,
                                               Make<MainItemBean>(design, kind));
        Step(kSettleSeconds);
        Tap("DailyScratchPageUI/btn_help");
        for (const auto& [path, picture] :
             {std::pair("gld_card", "help"), {"step_three/icon", "help_three"}}) {
            const Ref<Loader> loader = Find(Format("DialyScratchHelpUI/{0}", path)).Cast<Loader>();
            EXPECT_EQ(loader->URL(), Format("Sprite/scratch/{0}/{1}", design, picture));
            // Leaves the test if a picture is missing, so the list always has four entries when it
            // is compared below.
            ASSERT_TRUE(loader->picture.texture) << loader->URL();
            pictures.push_back(loader->picture.texture);
        }
        Tap("DialyScratchHelpUI/com_bg/btn_close");
        Tap(kBack);
    }
    // Two pictures are stored per design, so 0 and 2 are the main help pictures of designs 1 and
    // 10.
    EXPECT_NE(pictures[0], pictures[2]);
}

TEST_F(DailyScratchTest, AFastStrokeLeavesNoDotsAndAPopUpShieldsTheFoil) {
    StartGame();
    OpenCard(Diamonds(100));
    // Drops the events gathered so far, because the next check compares the complete list.
    TakeEvents();
    Tap("DailyScratchPageUI/btn_help");
    EXPECT_THAT(TakeEvents(), ElementsAre("dailyscratch_help", "dailyscratch_help"));
    // The help window lies over the card, so this stroke must not reach the foil.
    RubAcross("i1", "i3");
    Tap("DialyScratchHelpUI/com_bg/btn_close");
    EXPECT_TRUE(IsCovered("i2"));

    // At 1000 pixels a frame the finger can jump past i2 between two frames. The cell comes clear
    // only if the gap between the two points is rubbed as well.
    RubAcross("i1", "i3", /*pixelsPerFrame=*/1000);
    EXPECT_FALSE(IsCovered("i2"));

    // Two dabs are no stroke.
    Stroke({PlaceOf("i7").Center()});
    Stroke({PlaceOf("i9").Center()});
    Step(0.3);
    // i9 shows that the dab did register, while i8 proves that separate touches are not joined
    // into one line.
    EXPECT_FALSE(IsCovered("i9"));
    EXPECT_TRUE(IsCovered("i8"));
}

TEST_F(DailyScratchTest, APrizeWithoutAnAdIsClaimedAtOnceAndCountedOnce) {
    StartGame();
    Play(Diamonds(100));
    // The claim is already out before the player collects, and collecting must not send a second
    // one.
    EXPECT_THAT(Claims(), SizeIs(1));
    ExpectLobby();

    Tap(kCollect);
    AwaitClosed("HugeWinUI");
    EXPECT_THAT(Claims(), SizeIs(1));
    EXPECT_EQ(Text(kBarDiamonds), "1100");
}

// The card is entered from the task list, so going back must end there. The five seconds give a
// late end of the prize's flight time to open the lobby by mistake.
TEST_F(DailyScratchTest, GoingBackWhileThePrizeFliesClaimsItAndOpensNoSecondPage) {
    StartGame();
    Hold(scratcherType::daily_scratcher, Diamonds(250, /*isInterstitial=*/true));
    Tap("MainUI/btn_task");
    Tap("TaskCenterUI/list_task/1");
    ScratchCard();
    Tap(kCollect);
    Tap(kBack);
    Step(5);
    ExpectDiamonds(1250);
    EXPECT_TRUE(IsOpen("TaskCenterUI"));
    EXPECT_FALSE(IsOpen("MainUI"));
}

TEST_F(DailyScratchTest, AVideoPrizeIsClaimedOnlyAfterAWatchedVideo) {
    StartGame();
    Play(Diamonds(800, /*isInterstitial=*/true, /*isVideo=*/true));
    SetAdMode(AdMode::Failed);
    Tap(kWatchVideo);
    Step(2);
    EXPECT_THAT(Claims(), IsEmpty());
    // The match is on whole names, so the video event does not count as the plain reward event.
    EXPECT_THAT(TakeEvents(),
                testing::AllOf(Contains("dailyscratch_reward_video"), Not(Contains("dailyscratch_reward"))));

    // After the failed video the prize window is still open and can be tried again, which brings
    // 1000 + 800.
    SetAdMode(AdMode::Rewarded);
    Tap(kWatchVideo);
    AwaitView("MainUI");
    EXPECT_THAT(TakeEvents(), Contains("dailyscratch_reward_video_success"));
    ExpectDiamonds(1800);
}

TEST_F(DailyScratchTest, CashShowsItsShortestFigureAndDecliningForfeitsTheClaim) {
    StartGame();
    // 0.1f is not exactly 0.1; widened to double it would print as 0.10000000149. The window must
    // show the short form, and the bar two decimals.
    Play(server::CashAward(0.1f));
    EXPECT_EQ(Text("HugeWinUI/com_reward/text_count"), "×0.1");
    Tap(kDecline);
    ExpectLobby();
    EXPECT_THAT(Claims(), IsEmpty());

    Play(server::CashAward(0.1f));
    Tap(kWatchVideo);
    AwaitView("MainUI");
    EXPECT_EQ(Text("BasicInfoUI/com_Info/text_cash"), "0.10");
}

TEST_F(DailyScratchTest, TheClaimCardWinsPiecesAndForgetsItsDesign) {
    StartGame();
    // The design is stored before the restart so that the game starts with it. The claim must
    // carry 5, after which the key no longer holds it.
    PreferenceStore::Get().SetInt(kClaimIdKey, 5);
    RestartGame();
    Hold(scratcherType::claim_scratcher, server::PiecesAward(3, 1));
    Tap("MainUI/list_main/26/item_bg");
    ScratchCard();
    EXPECT_TRUE(IsOpen("TopicGotPiecesUI"));
    ExpectLobby();
    EXPECT_THAT(Claims(), ElementsAre(Json::Parse(R"({"game": "claim_scratcher", "id": 5})")));
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"claimscratch_unlock", "claimscratch_unlock_video_claim"}));
    EXPECT_NE(PreferenceStore::Get().GetInt(kClaimIdKey), 5);
}

TEST_F(DailyScratchTest, WithoutAUsableAwardNothingIsShownOrClaimed) {
    StartGame();
    const auto reply = [](const std::string& game, const std::string& award) {
        return R"({"type": "S2C_scratcher", "data": {"game": ")" + game + R"(", "award": )" + award + "}}";
    };
    // In turn: an error, no answer, an answer for another game, pieces without their card, and a
    // card id that is not a number.
    const server::ReplyFault faults[] = {
        {.error = "BUSY"},
        {.isDropped = true},
        {.replacement = reply("claim_scratcher", R"({"type": "credit", "amount": 5})")},
        {.replacement = reply("daily_scratcher", R"({"type": "card_chip"})")},
        {.replacement =
             reply("daily_scratcher", R"({"type": "card_chip", "card_reward": {"card_id": "x"}})")},
    };
    // Its prize must not come back on the next card.
    Play(Diamonds(100));
    Tap(kDecline);

    for (server::ReplyFault fault : faults) {
        // The loop takes a copy because the request name, the same for all five, is filled in
        // here.
        fault.request = "C2S_scratcher";
        Server().GetFaults().replies = {fault};
        // The award held is a good one, so only the altered reply can keep the prize from showing.
        Play(Diamonds(100));
        EXPECT_EQ(Views().back(), kPage);
        Tap(kBack);
        ExpectLobby();
    }
    // The single claim belongs to the card played before the loop, whose prize without an ad was
    // claimed at once.
    EXPECT_THAT(Claims(), SizeIs(1));
}

TEST_F(DailyScratchTest, AConnectionLostBeforeTheClaimLeavesTheCardToBePlayedAgain) {
    StartGame();
    Play(Diamonds(250, /*isInterstitial=*/true));
    Tap(kCollect);
    Host().Simulate("networkStatusChanged", "false");
    AwaitView("MainUI");
    EXPECT_THAT(TakeEvents(), Not(Contains("dailyscratch_reward")));

    Host().Simulate("networkStatusChanged", "true");
    AwaitClosed("ReconnectUI");
    EXPECT_THAT(Claims(), IsEmpty());
    EXPECT_EQ(Text(kBarDiamonds), "1000");

    // No award is set again: the unclaimed 250 is still held by the server and comes with the next
    // card.
    Tap("MainUI/list_main/0/item_bg");
    ScratchCard();
    Tap(kCollect);
    AwaitView("MainUI");
    ExpectDiamonds(1250);
}

TEST_F(DailyScratchTest, ASymbolBoxShowsItsPictureAndRingsOnlyTheWinningOne) {
    using UI::G003_daily_scratch::com_box_item;
    StartGame();
    OpenCard(Diamonds(1));
    const Ref<com_box_item> box = com_box_item::CreateInstance();
    const auto boxCtrl = Make<BoxItemCtrl>(box);
    boxCtrl->SetData(7, 4);
    // A symbol of -1 must change nothing, so the picture stays that of design 7, symbol 4.
    boxCtrl->SetData(9, -1);
    EXPECT_EQ(box->gld_icon->URL(), "Sprite/scratch/7/img_4");
    EXPECT_TRUE(box->gld_icon->picture.texture);
    EXPECT_NE(box->cont_select->SelectedIndex(), com_box_item::Select_select);
    boxCtrl->SetData(7, 1);
    EXPECT_EQ(box->cont_select->SelectedIndex(), com_box_item::Select_select);
    // The box was created here and belongs to no page, so the test has to dispose of it.
    box->Dispose();
}

TEST_F(DailyScratchTest, TheBackButtonEndsACardAtAnyStage) {
    StartGame();
    OpenCard(Diamonds(100));
    RubAcross("i1", "i3");
    Tap(kBack);
    ExpectLobby();

    OpenCard(Diamonds(100));
    for (const auto& [first, last] : {std::pair{"i1", "i3"}, {"i4", "i6"}, {"i7", "i9"}})
        RubAcross(first, last);
    Tap(kBack);
    // The last card's timer must not finish this one.
    OpenCard(Diamonds(100));
    // Longer than the 2.2 seconds or so that a cleared card needs for its prize, so a leftover
    // timer would have fired by now.
    Step(3);
    EXPECT_EQ(Views().back(), kPage);
    EXPECT_THAT(Claims(), IsEmpty());
}

}  // namespace
}  // namespace ProjectApp
