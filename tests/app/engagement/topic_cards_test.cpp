/*
 * Plays the topic cards from the first piece to a level-up, driving the windows by taps and
 * reading back what they show. Awards are placed in the test server's player state, then claimed
 * through the client's own requests or through a scratch card or an egg. A flow started on
 * TopicCardGlobal opens one window after another and reports its end through a callback, which the
 * fixture counts in flowsEnded. Server-side edits reach the screen only after an info message, so
 * tests refresh the client before they look at a card. Later tests feed malformed data and cover
 * the profile, the referral code and the rating prompt.
 */
#include "server/features/topic_cards.h"

#include <gmock/gmock.h>

#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/protocol/game_messages.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/messages.h"
#include "app/ui_bindings/G007_topicCard/bindings.h"
#include "framework/core/dispatch/dispatchers.h"
#include "server/features/awards.h"
#include "server/features/golden_eggs.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

using server::Player;
using testing::Contains;
using testing::HasSubstr;

constexpr int kTaurus = 2;
const std::string kRow = "TopicCardUI/list_cards/1/";
const std::string kPieces = "TopicGotPiecesUI/com_gotPiece/";
const std::string kEnergies = "TopicGotEnergiesUI/com_gotEnergies/";
const std::string kLevelUp = "TopicCardLevelUpUI/com_cardLevelUp/";
const std::string kDetails = "TopicDetailsUI/com_details/";

// Starts every test on the topic page, so a test that needs the lobby must first go back. The
// helpers act on card 2, whose list row is 1, because rows count from 0.
class TopicCardsPlay : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        Tap("MainUI/btn_topic");
    }

    // The callback is paired with owner_, which the fixture holds as a member so that it lives as
    // long as the test. flowsEnded therefore counts finished flows, not opened windows.
    void StartFlow(int id, int pieces) {
        TopicCardGlobal::Instance()->InitGetTopicCardProcess(id, pieces, {owner_, [this] { ++flowsEnded; }});
    }

    /// Ends a game as the games do: starts the flow, then claims the pieces.
    void Win(int pieces) {
        const char* game = scratcherType::daily_scratcher;
        // The award must be held before the claim is sent, since the claim names only the game and
        // a design and not what was won.
        Server().EditPlayer(
            [&](Player player) { SetHeldAward(player, game, server::PiecesAward(kTaurus, pieces)); });
        StartFlow(kTaurus, pieces);
        // A fresh id for each claim keeps repeated wins within one test distinct.
        SendRequest<C2S_get_scratcher_award>({.game = game, .id = ++design_});
        Step(kSettleSeconds);
    }

    // Asks for the account's "basic" part and waits for the answer. Without it the client would go
    // on showing the card as it was before the server's state changed.
    void Mirror() {
        SendRequest<C2S_info>({MakeList<NullableString>({"basic"})});
        Step(kSettleSeconds);
    }

    /// Puts Taurus at a level, `age` seconds into its production.
    void SetCard(int lv, int chip, int age) {
        Server().EditPlayer([&](Player player) {
            // Replaces the whole list, so other cards the player had are gone. The start time is
            // counted back from the server's clock: an age of 1500 means production began 1500
            // seconds ago.
            player.State<server::TopicCards>().cards = {
                {.id = kTaurus, .chip = chip, .lv = lv, .last_time = player.world.now - age}};
        });
        Mirror();
    }

    std::string Status() const {
        return Find("TopicCardUI/list_cards/1")
            .Cast<UI::G007_topicCard::com_card>()
            ->cont_cardStatus->SelectedPage();
    }
    std::string PieceURL(int number) const {
        return Find(Format("{0}com_cardPieces/gld_piece_{1}", kRow, number)).Cast<Loader>()->URL();
    }
    double ValueOf(const std::string& bar) const { return Find(bar).Cast<ProgressBar>()->Value(); }

    int flowsEnded = 0;

private:
    Ref<Object> owner_ = Make<Object>();
    int design_ = 0;
};

// Traces one card through 1 + 3 + 3 + 2 pieces. The first four merge into the card at level 1, and
// each later piece counts as 100 energies towards the 400 that level 2 costs.
TEST_F(TopicCardsPlay, ACardGrowsFromItsFirstPieceToALevelUp) {
    Win(1);
    EXPECT_EQ(Text(kPieces + "text_title"), "You got \n a piece of Taurus");
    EXPECT_TRUE(IsVisible(kPieces + "gld_debrisOnly"));
    // The flow is still open while its window is shown; only the button ends it.
    EXPECT_EQ(flowsEnded, 0);
    Tap(kPieces + "btn_generated");
    EXPECT_EQ(flowsEnded, 1);
    Mirror();
    EXPECT_NE(PieceURL(1), "");
    EXPECT_EQ(PieceURL(2), "");
    // With one piece of four the card is still locked, so a tap gives a tip and not the details
    // page.
    Tap(kRow + "gh_click");
    EXPECT_TRUE(IsOpen("TipsUI"));
    EXPECT_FALSE(IsOpen("TopicDetailsUI"));

    // 1 + 3 makes four pieces, so closing the pieces window leads on to the merge instead of
    // ending the flow.
    Win(3);
    EXPECT_TRUE(IsVisible(kPieces + "gld_debris3"));
    Tap(kPieces + "com_bg/btn_close");
    AwaitView("TopicMergedUI");
    EXPECT_EQ(Text("TopicMergedUI/com_merged/text_generate"), "It generate 100 diamonds");
    Tap("TopicMergedUI/com_merged/btn_generated");
    EXPECT_EQ(flowsEnded, 2);
    Mirror();
    EXPECT_EQ(Status(), "unlock");

    Win(3);
    Mirror();
    EXPECT_EQ(Text(kEnergies + "text_gotEnergies"), "You got 300 Energies!");
    Tap(kEnergies + "btn_continue");
    AwaitView("TopicEnergiesRuleUI");
    // This button brings up the lobby behind the rules but leaves them open, so the count stays at
    // 2 until btn_ok is tapped.
    Tap("TopicEnergiesRuleUI/com_levelUp/btn_getDebris");
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_FALSE(IsOpen("TopicCardUI"));
    EXPECT_EQ(flowsEnded, 2);
    Tap("TopicEnergiesRuleUI/com_levelUp/btn_ok");
    EXPECT_EQ(flowsEnded, 3);

    // 300 + 200 gives 500 energies, past the 400 needed. The bar stops at 400, and this time the
    // level-up follows without the rules page in between.
    Win(2);
    Mirror();
    EXPECT_EQ(ValueOf(kEnergies + "pb_energies"), 400) << "full, not 500 of 400";
    Tap(kEnergies + "btn_continue");
    AwaitView("TopicCardLevelUpUI");
    EXPECT_FALSE(IsOpen("TopicEnergiesRuleUI"));
    EXPECT_EQ(Text(kLevelUp + "text_coolTime"), "LV.2 generates 150 diamonds per 50 minute.");
    Tap(kLevelUp + "btn_continue");
    EXPECT_EQ(flowsEnded, 4);
}

// Covers the same flow when started by the real scratch page instead of by the fixture's Win.
TEST_F(TopicCardsPlay, AScratchCardsPiecesUnlockACard) {
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    Server().EditPlayer([](Player player) {
        SetHeldAward(player, scratcherType::daily_scratcher, server::PiecesAward(kTaurus, 4));
    });
    Tap("MainUI/list_main/0/item_bg");
    Step(1);
    // One unbroken zigzag over the three rows of cells: right along y 597, down, left along 793,
    // down, and right along 989.
    Stroke({{90, 597}, {630, 597}, {630, 793}, {90, 793}, {90, 989}, {630, 989}});
    AwaitView("TopicGotPiecesUI");
    Tap(kPieces + "btn_generated");

    // The page has asked for the account by now, so the flow finds the card unlocked already.
    AwaitView("TopicCardLevelUpUI");
    Tap(kLevelUp + "btn_continue");
    Step(2);
    Tap("MainUI/btn_topic");
    EXPECT_EQ(Text(kRow + "pb_energies/text_lv"), "1");
    EXPECT_EQ(PreferencesMgr::Instance()->ScratcherAwardTimes(), 1);
}

// 3 held pieces and 2 won make 500 energies. Level 2 takes 400 of them, so the bar on the page
// finally shows 100.
TEST_F(TopicCardsPlay, AnEggsPiecesRaiseACard) {
    SetCard(1, 3, 0);
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    Server().EditPlayer(
        [](Player player) { SetHeldAward(player, server::kGoldenEggGame, server::PiecesAward(kTaurus, 2)); });
    Tap("MainUI/btn_eggs");
    Tap("GoldenEggsUI/com_eggs/list_eggs/1");
    AwaitView("TopicGotEnergiesUI");
    EXPECT_EQ(ValueOf(kEnergies + "pb_energies"), 400) << "full, not 500 of 400";
    Tap(kEnergies + "btn_continue");
    Tap("TopicEnergiesRuleUI/com_levelUp/btn_ok");
    EXPECT_EQ(Text(kLevelUp + "text_title"), "YOU'VE LEVELED UP TO LV.2");
    Tap(kLevelUp + "btn_continue");
    Step(2);
    Tap("MainUI/btn_topic");
    EXPECT_EQ(ValueOf(kRow + "pb_energies"), 100);
}

TEST_F(TopicCardsPlay, AProductionRipensOnScreenAndIsCountedOnce) {
    // Level 2 takes 50 minutes, or 3000 seconds, so an age of 1500 is 50 percent. The tolerance of
    // 0.2 percent allows for about 6 seconds passing in the test.
    SetCard(2, 1, 1500);
    EXPECT_NEAR(ValueOf(kRow + "pb_rewardProgress"), 50, 0.2);
    SetCard(2, 1, 2997);
    EXPECT_EQ(Status(), "unlock");
    // At 2997 seconds there are 3 left, so 8 more carry the card past 3000. The test requests no
    // update between the two checks.
    Step(8);
    ASSERT_EQ(Status(), "canClaim");

    // Worked out before the claim, with one payout of 150 added, so a second payout would show as
    // a higher figure.
    const int after = PreferencesMgr::Instance()->credit + 150;
    const auto shown = [this] {
        std::string figure = Text("BasicInfoUI/com_titleInfo/text_diamond");
        // std::stoi stops at the first character that is not a digit, so "1,150" would be read as
        // 1 with the comma left in.
        std::erase(figure, ',');
        return std::stoi(figure);
    };
    SendRequest<C2S_get_card_award>({.id = kTaurus});  // With the tap, a double tap.
    Tap(kRow + "btn_claim");
    AwaitView("HugeWinUI");
    Step(10);
    Tap("HugeWinUI/com_reward/btn_get");
    // The figure is watched for a while and not read just once, because a second count could
    // arrive late. False here means it never rose above one payout.
    EXPECT_FALSE(StepUntil([&] { return shown() > after; }, 5));
    EXPECT_FALSE(IsOpen("HugeWinUI"));
    EXPECT_EQ(shown(), after);
    EXPECT_EQ(Status(), "unlock");

    Tap(kRow + "gh_click");
    EXPECT_EQ(Text(kDetails + "text_generatedReward"), "Generated 150 diamonds");
    EXPECT_THAT(Text(kDetails + "text_content"), HasSubstr("produces 150 Diamonds"));
}

// Every flow must end and every window must close even when the data makes no sense, or the player
// would be stuck.
TEST_F(TopicCardsPlay, UnknownCardsAndLevelsStrandNobody) {
    Server().PushText(R"({"type":"S2C_card_level_up","data":{"id":77,"lv":1}})");
    Server().PushText(R"({"type":"S2C_get_card_award"})");
    Step(kSettleSeconds);
    // Card 99 has no entry, so the flow ends at once without a window to tap.
    StartFlow(99, 1);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_TRUE(Logged("no topic card 99") && Logged("no topic card 77"));

    // Mixes a null entry, an unknown card and a level that does not exist, with the smallest
    // 32-bit integer as both pieces and start time.
    Server().PushText(R"({"type":"S2C_info","data":{"basic":{"constellation_cards":[null, {"id":50,"lv":1},
        {"id":2,"lv":40,"chip":-2147483648,"last_time":-2147483648}]}}})");
    Server().PushText(R"({"type":"S2C_card_level_up","data":{"id":2,"lv":40}})");
    Step(kSettleSeconds);
    EXPECT_TRUE(Logged("unknown level 40"));
    EXPECT_EQ(Status(), "unlock");
    Tap(kRow + "gh_click");
    EXPECT_FALSE(IsVisible(kDetails + "pb_energies"));
    Tap(kDetails + "com_bg/btn_close");

    // The largest 32-bit integer as a piece count: adding to it or multiplying it would overflow
    // an int, yet the flow still has to run through to its callback.
    StartFlow(kTaurus, 2147483647);
    AwaitView("TopicGotEnergiesUI");
    Tap(kEnergies + "btn_continue");
    AwaitView("TopicCardLevelUpUI");
    Tap(kLevelUp + "btn_continue");
    EXPECT_EQ(flowsEnded, 2);

    const std::vector<std::string> before = Views();
    // Opened without data and outside a flow, these windows must leave the list of open views as
    // it was.
    for (const auto message :
         {UICtrlMsg::TopicGotPiecesUI_Open, UICtrlMsg::TopicGotEnergiesUI_Open, UICtrlMsg::TopicMergedUI_Open,
          UICtrlMsg::TopicCardLevelUpUI_Open, UICtrlMsg::TopicDetailsUI_Open}) {
        Open(message);
        EXPECT_EQ(Views(), before);
    }
}

TEST_F(TopicCardsPlay, AFlowThatReplacesAnotherStillEnds) {
    // This flow is given no callback, so the single end counted below can only come from the one
    // that Win starts over it.
    TopicCardGlobal::Instance()->InitGetTopicCardProcess(1, 1);
    Win(1);
    Tap(kPieces + "btn_generated");
    EXPECT_EQ(flowsEnded, 1);
}

TEST_F(TopicCardsPlay, TheProfileShowsTheNameAsItStandsAndLeadsToTheSignIn) {
    Tap("TopicCardUI/btn_login");
    EXPECT_TRUE(IsOpen("LoginUI"));
    EXPECT_THAT(TakeEvents(), Contains("login_click"));

    // The name holds both a colour tag and a format placeholder. It must appear letter for letter,
    // neither read as markup nor filled in as a pattern.
    const std::string name = "[color=#ff0000]{0}[/color]";
    Server().EditPlayer([&](Player player) {
        Personal& personal = player.State<server::Account>().personal;
        personal.nick = name;
        personal.email = "ann@example.com";
        player.PushInfo({"personal"});
    });
    Step(kSettleSeconds);
    EXPECT_EQ(Text("TopicCardUI/text_name"), name);
    EXPECT_FALSE(IsVisible("TopicCardUI/btn_login"));
}

TEST_F(TopicCardsPlay, TheProfileOffersTheReferralCodeUntilOneIsAccepted) {
    Tap("TopicCardUI/btn_invitedCode");
    EXPECT_THAT(TakeEvents(), Contains("invitecode_click"));
    Type("ReferralCodeUI/textp_InputCode", "LUCKY7");
    Tap("ReferralCodeUI/btn_inviteGo");
    EXPECT_FALSE(IsVisible("TopicCardUI/btn_invitedCode"));

    Tap("HugeWinUI/com_reward/btn_get");
    Step(4);
    EXPECT_EQ(Text("BasicInfoUI/com_titleInfo/text_diamond"), "2000");
}

// The count goes from 8 to 9 without a prompt, then to 10 with one. After a restart the stored
// count is still 10, and the prompt must not come back.
TEST_F(TopicCardsPlay, TheTenthScratchCardBringsTheRateUsPromptOnce) {
    const auto promptsAfterClaim = [this] {
        // Dispatching the message directly raises the count without playing a card.
        CtrlDispatcher::Instance()->Dispatch(CtrlMsg::C2S_get_scratcher_award_MSG);
        Open(UICtrlMsg::MainUI_Open);
        CloseView("MainUI");
        return IsOpen("RateUsUI");
    };
    PreferencesMgr::Instance()->SetScratcherAwardTimes(8);
    EXPECT_FALSE(promptsAfterClaim());
    EXPECT_TRUE(promptsAfterClaim());

    RestartGame();
    EXPECT_EQ(PreferencesMgr::Instance()->ScratcherAwardTimes(), 10);
    EXPECT_FALSE(IsOpen("RateUsUI"));
}

}  // namespace
}  // namespace ProjectApp
