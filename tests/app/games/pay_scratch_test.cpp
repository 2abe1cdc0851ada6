/*
 * Plays the paid card from the lobby's last row through purchase, scratching and claim, with the
 * server holding a prize chosen by the test. A player starts with 1000 diamonds and a card costs
 * 500, which is the base of the balances expected here. Faults set on the server delay, refuse,
 * replace or drop single answers, and the ad mode decides how a video ends. Each test starts the
 * game itself, so that screen options can be set first.
 */
#include "app/shell/messages.h"
#include "tests/app/games/scratch_card_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr const char* kBuyPage = "PayScratchBuyUI";
constexpr const char* kCard = "PayScratchMainUI";
constexpr const char* kBuy = "PayScratchBuyUI/container/com_btn_buy";

class PayScratchTest : public ScratchCardTest {
protected:
    /// The last row of the lobby.
    void Enter() {
        // This leads to the buy page, or straight to the card when one that was bought earlier is
        // still owned.
        Tap(Format("MainUI/list_main/{0}", Find("MainUI/list_main").Cast<Panel>()->Children().size() - 1));
    }

    void Buy(const server::Award& award) {
        // The award is put in place before the purchase, so the card that opens has a known prize.
        Hold(scratcherType::pay_scratcher, award);
        Tap(kBuy);
        AwaitView(kCard);
    }

    // Uncovers both lucky numbers and the first eight of the player's twelve. The last stroke
    // moves 300 pixels a frame instead of 40, so a card can be completed only if fast strokes
    // leave no gaps. The open row n9 to n12 lets a test look at the card just before its end.
    void RubAllButTheLastRow() {
        RubAcross("w1", "w2");
        RubAcross("n1", "n4");
        RubAcross("n5", "n8", /*pixelsPerFrame=*/300);
    }

    void ScratchCard() {
        RubAllButTheLastRow();
        RubAcross("n9", "n12");
        // Gives the card time to ring the matches and bring up the prize page.
        Step(1.5);
    }

    /// The next card's numbers, as JSON lists.
    void Deal(const std::string& lucky, const std::string& yours) {
        // The whole answer is replaced, so lists that the real server would not deal can be tried.
        // Assigning the faults also drops those set before.
        Server().GetFaults().replies = {
            {.request = "C2S_pay_scratcher",
             .replacement = R"({"type": "S2C_pay_scratcher", "data": {"credit": 300, "lucky_numbers": )" +
                            lucky + R"(, "your_numbers": )" + yours + "}}"}};
    }

    bool OffersVideo() const { return IsVisible(Format("{0}/text_desc_1", kBuy)); }
    static std::string NumberOf(const std::string& cell) {
        return Part(cell + "/Text")->GetComponent<CanvasText>()->text;
    }
};

TEST_F(PayScratchTest, BuyScratchClaimAndBuyTheNextCard) {
    StartGame();
    Enter();
    Hold(scratcherType::pay_scratcher, Diamonds(1200, /*isInterstitial=*/true));
    // The second tap comes before the server's answer.
    Server().GetFaults().replies = {{.request = "C2S_buy_scratcher", .delay = 0.8}};
    Tap(kBuy);
    Tap(kBuy);
    AwaitView(kCard);
    EXPECT_TRUE(Logged("[PayScratchMainUI]: 720p"));
    // One purchase takes 1000 to 500; had the second tap bought as well, nothing would be left.
    ExpectDiamonds(500);

    RubAllButTheLastRow();
    Step(2);
    // Two seconds with one row still covered must not ring a cell, since that would give the
    // result away early.
    EXPECT_THAT(RingedCells(), IsEmpty());
    RubAcross("n9", "n12");
    AwaitView("HugeWinUI", 1);
    EXPECT_THAT(RingedCells(), SizeIs(6));
    for (const std::string& cell : RingedCells())
        EXPECT_THAT(NumberOf(cell), testing::AnyOf(NumberOf("w1"), NumberOf("w2")));

    Tap(kCollect);
    AwaitView(kBuyPage);
    EXPECT_THAT(Surfaces(), IsEmpty());
    EXPECT_THAT(Claims(), ElementsAre(Json::Parse(R"({"game": "pay_scratcher", "id": 0})")));
    EXPECT_THAT(TakeEvents(),
                IsSupersetOf({"payscratch_click", "payscratch_click_buy", "payscratch_click_reward_claim"}));
    // The 500 left after the purchase and the prize of 1200.
    ExpectDiamonds(1700);
    EXPECT_EQ(Text("BasicInfoUI/com_titleInfo/text_diamond"), "1700");

    Buy(Diamonds(200));
    // Two lucky numbers and twelve of the player's own, each under a fresh cover of its own.
    EXPECT_THAT(Surfaces(), SizeIs(14));
}

TEST_F(PayScratchTest, ASecondPurchaseWaitsForTheFirstAnswerUntilTheConnectionIsLostOrItIsOverdue) {
    StartGame();
    // Enough for twenty cards, so a press that sends nothing is not held back by the balance.
    SetDiamonds(10'000);
    Enter();
    ExpectEachPressWaitsForItsAnswer(kBuy, "C2S_buy_scratcher");
    AwaitView(kCard);
}

TEST_F(PayScratchTest, ABalanceThatOnlyEqualsThePriceBuysThroughAVideo) {
    options.screenWidth = 1080;
    options.screenHeight = 2340;
    StartGame();
    // The balance must exceed the price: 501 pays with diamonds, while 500 leads to the video. The
    // page is left and entered again so that it opens with the new balance.
    for (const int diamonds : {501, 500}) {
        SetDiamonds(diamonds);
        if (IsOpen(kBuyPage)) Tap(kBack);
        Enter();
        EXPECT_EQ(OffersVideo(), diamonds == 500);
    }
    SetAdMode(AdMode::Closed);
    Tap(kBuy);
    Step(2);
    // A video closed early must not ask the server for a card.
    EXPECT_THAT(Requests("C2S_add_game_cnt"), IsEmpty());

    SetAdMode(AdMode::Rewarded);
    Buy(Diamonds(2500, /*isInterstitial=*/false, /*isVideo=*/true));
    EXPECT_TRUE(Logged("[PayScratchMainUI]: 1080p"));
    ScratchCard();
    // A failed video sends no claim and leaves the button usable for the next try. The final 3000
    // are the untouched 500, as the card was paid for by video, and the prize of 2500.
    SetAdMode(AdMode::Failed);
    Tap(kWatchVideo);
    Step(2);
    EXPECT_THAT(Claims(), IsEmpty());
    SetAdMode(AdMode::Rewarded);
    Tap(kWatchVideo);
    AwaitView(kBuyPage);
    ExpectDiamonds(3000);
}

TEST_F(PayScratchTest, TheServerMayAskForAVideoJustAfterThePageHasOpened) {
    StartGame();
    Enter();
    EXPECT_FALSE(OffersVideo());
    // Sent without a request from the client. The balance of 1000 covers the price, so the offer
    // can come only from is_ad.
    Server().PushText(
        R"({"type": "S2C_info", "data": {"basic": {"pay_scratcher": {"left": 0, "is_ad": true}}}})");
    Step(1);
    EXPECT_TRUE(OffersVideo());
}

TEST_F(PayScratchTest, ACardThatIsLeftStaysOwnedAndItsPrizeIsNotCarriedOver) {
    StartGame();
    Enter();
    Buy(Diamonds(300, /*isInterstitial=*/true));
    RubAllButTheLastRow();
    RubAcross("n9", "n12");
    Tap(kBack);
    // Long enough for the prize page to appear if leaving did not stop it; the lobby must stay on
    // top.
    Step(2);
    EXPECT_EQ(Views().back(), "MainUI");
    EXPECT_THAT(Surfaces(), IsEmpty());

    // With its numbers refused, the card opens but cannot be won: rubbing it through must bring up
    // no prize page. The next entry gets a normal answer for the same purchase, and the balance
    // stays at 500.
    Server().GetFaults().replies = {{.request = "C2S_pay_scratcher", .error = "BUSY"}};
    TakeEvents();
    Enter();
    EXPECT_THAT(TakeEvents(), ElementsAre("payscratch_click_back", "payscratch_click"));
    AwaitClosed("GameLoadingUI");
    ScratchCard();
    EXPECT_EQ(Views().back(), kCard);
    Tap(kBack);

    Enter();
    ScratchCard();
    Tap(kDecline);
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_THAT(Claims(), IsEmpty());
    ExpectDiamonds(500);
}

TEST_F(PayScratchTest, AConnectionLostBeforeTheClaimCostsNeitherCardNorPrize) {
    StartGame();
    Enter();
    Buy(Diamonds(300));
    ScratchCard();
    Tap(kCollect);
    // The connection drops right after the tap, before the claim is answered. The balance stays at
    // 500, and the card played again pays its 300.
    Host().Simulate("networkStatusChanged", "false");
    AwaitClosed("HugeWinUI");
    Host().Simulate("networkStatusChanged", "true");
    AwaitClosed("ReconnectUI");
    Tap(kBack);
    EXPECT_EQ(Text("BasicInfoUI/com_Info/text_diamond"), "500");

    Enter();
    ScratchCard();
    Tap(kCollect);
    AwaitView(kBuyPage);
    ExpectDiamonds(800);
}

TEST_F(PayScratchTest, GoingBackFromAnUnansweredClaimLeavesNoPageUnderTheLobby) {
    StartGame();
    Enter();
    Buy(Diamonds(300));
    ScratchCard();
    // The answer is what gets lost; the claim itself counts, so 500 and 300 make 800 on both
    // sides.
    Server().GetFaults().replies = {{.request = "C2S_get_scratcher_award", .isDropped = true}};
    Tap(kCollect);
    AwaitClosed("HugeWinUI");
    Tap(kBack);
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_FALSE(IsOpen(kBuyPage));
    ExpectDiamonds(800);
}

TEST_F(PayScratchTest, OddListsOfNumbersRingOnlyCellsThatExist) {
    const struct {
        const char* lucky;
        const char* yours;
        std::vector<std::string> ringed;
    } cases[] = {
        {"[7, 7]", "[1, 7, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13]", {"w1", "w2", "n2", "n2"}},
        {"[7]", "[7, 2]", {"w1", "n1"}},
        {"[7, 8, 1]", "[1, 2, 3, 4, 5, 6, 9, 9, 9, 9, 9, 8, 7]", {"w2", "n12"}},
        {"null", "[]", {}},
    };
    StartGame();
    for (const auto& [lucky, yours, ringed] : cases) {
        Deal(lucky, yours);
        Enter();
        // A declined card may still be owned, in which case entering skips the buy page.
        if (IsOpen(kBuyPage)) Buy(Diamonds(300));
        ScratchCard();
        EXPECT_EQ(RingedCells(), ringed) << lucky;
        Tap(kDecline);
        Tap(kBack);
    }
}

TEST_F(PayScratchTest, EveryHelpPopUpCloses) {
    StartGame();
    Enter();
    Tap("PayScratchBuyUI/btn_help");
    EXPECT_THAT(TakeEvents(), Contains("payscratch_help"));
    Tap("PayScratchHelpUI/com_bg/btn_close");
    // The pop-up is asked for twice and closed twice, after which nothing of it may be left over
    // the buy page.
    for (int i = 0; i < 2; ++i) Open(UICtrlMsg::BuyScratchHelpUI_Open);
    for (int i = 0; i < 2; ++i) Tap("BuyScratchHelpUI/com_bg/btn_close");
    EXPECT_EQ(Views().back(), kBuyPage);
}

}  // namespace
}  // namespace ProjectApp
