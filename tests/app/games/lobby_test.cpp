/*
 * Plays the lobby as a player would, against a test server, and reads back the rows, texts and
 * dialogs on the screen. A test first changes the server's record of the player or pushes a piece
 * of account news, steps the clock so that the client takes it in, and then compares what is
 * shown. The list is checked as one line of text built from its pictures, and the opening of a
 * card is caught by listening for the message that asks for the scratch page. Row paths hold for
 * the present length of the list, so they are worked out again after the cards change.
 */
#include <gmock/gmock.h>

#include "app/games/lobby/item_ctrls.h"
#include "app/games/lobby/main_item_bean.h"
#include "app/protocol/account_messages.h"
#include "app/protocol/game_messages.h"
#include "app/shell/common/common_const.h"
#include "app/shell/g_ctrl.h"
#include "app/shell/messages.h"
#include "app/ui_bindings/CS609_basicInfo/bindings.h"
#include "framework/core/dispatch/dispatchers.h"
#include "framework/core/time/date_time_mgr.h"
#include "platform/base/text.h"
#include "platform/engine/preferences.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/list.h"
#include "server/features/free_cards.h"
#include "tests/app/games/scratch_card_test.h"

namespace ProjectApp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

// The server stores finished designs while the tests think in those that are left, so this gives
// the complement over 1 to kCardDesigns, in rising order. An empty list means that all designs are
// finished.
std::vector<int> AllDesignsBut(const std::vector<int>& left) {
    std::vector<int> finished;
    for (int id = 1; id <= server::kCardDesigns; ++id) {
        if (std::count(left.begin(), left.end(), id) == 0) finished.push_back(id);
    }
    return finished;
}

class LobbyTest : public ScratchCardTest {
protected:
    // The game starts before each test body, so options that must be set before the start, such as
    // the screen size, cannot be chosen in these tests.
    void SetUp() override { StartGame(); }

    // The list is looked up anew at each call, which keeps it right after MainUI has been closed
    // and opened again.
    Ref<List> Entries() { return Find("MainUI/list_main").Cast<List>(); }

    /// Each row by its picture; two squares are joined with "+".
    std::string Rows() {
        std::vector<std::string> rows;
        for (const Ref<Widget>& row : Entries()->Children()) rows.push_back(Describe(*row.Cast<Panel>()));
        return Join(rows, " ");
    }

    // The claim card is the last row but one while it is on offer, above the paid card. The index
    // depends on the number of rows: with the full list of 28 it is 26, and it falls as designs
    // are finished. Call this again after SetCards instead of keeping the path.
    std::string ClaimRow() { return Format("MainUI/list_main/{0}", Entries()->ChildCount() - 2); }

    // Edits the server's own record, so later account news agrees with it. The refill time is
    // counted from the server's clock, not the machine's, and the short step at the end gives the
    // pushed news time to reach the list.
    void SetCards(const std::vector<int>& finished, int secondsToRefill = 3600) {
        Server().EditPlayer([&](server::Player player) {
            server::FreeCardsOf(player).finished = finished;
            server::FreeCardsOf(player).refillTime = player.world.now + secondsToRefill;
            player.PushInfo({"basic"});
        });
        Step(0.2);
    }

    // Takes the inside of the "basic" object as raw JSON, so a test can send a reply that names a
    // few members and leaves out the rest.
    void PushBasic(const std::string& members) { PushInfo(R"("basic":{)" + members + "}", 0.2); }

    /// The entries with which the scratch page is asked to open from now on.
    Ref<std::vector<MainItemBean>> WatchOpenedCards() {
        const auto cards = Make<std::vector<MainItemBean>>();
        UICtrlDispatcher::Instance()->AddListener(
            UICtrlMsg::DailyScratchPageUI_Open,
            {ProcessOwner(), [cards](const Arg& entry) { cards->push_back(*entry.AsRef<MainItemBean>()); }});
        return cards;
    }

private:
    static std::string Describe(const Panel& row) {
        // A row with its own item_bg is a single picture, and "Sprite/scratch/7/img_enter"
        // shortens to "7". Any other row holds squares, each described by the same method; the
        // right one may be absent when the number of squares is odd. The texture check catches a
        // picture whose address is right but which did not load.
        if (const auto picture = row.FindChild("item_bg").As<Loader>()) {
            EXPECT_TRUE(picture->picture.texture) << picture->URL();
            return ReplaceAll(ReplaceAll(picture->URL(), "Sprite/scratch/", ""), "/img_enter", "");
        }
        const auto right = row.FindChild("right_item").As<Panel>();
        return Describe(*row.Child<Panel>("left_item")) + (right ? "+" + Describe(*right) : "");
    }
};

TEST_F(LobbyTest, TheBannersKeepTheirPlacesAsTheCardsRunOut) {
    EXPECT_EQ(Rows(),
              "1 2 enter_invite enter_wake 3 4 5 enter_raffle 6 7 8 9 11 12 14 15 17 18 19 20 21 22 24 25 "
              "10+13 16+23 14 entry_scratch");

    // Squares (10, 13, 16, 23) follow the rectangles and are paired in order, so 10, 16 and 23
    // give "10+16 23". The invite and wake banners come after designs 1 and 2, and the raffle
    // after up to three more rectangles. With 7, 25 and 13 left, the first two banners therefore
    // lead the list, and the raffle stands between 25 and the square.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{1, 2, 3, 4, 5, 6}, "1 2 enter_invite enter_wake 3 4 5 enter_raffle 6"},
        {{1, 2, 3, 10, 16, 23}, "1 2 enter_invite enter_wake 3 enter_raffle 10+16 23"},
        {{7, 25, 13}, "enter_invite enter_wake 7 25 enter_raffle 13"},
        {{}, "enter_invite enter_wake enter_raffle"}};
    for (const auto& [left, rows] : cases) {
        SetCards(AllDesignsBut(left));
        // The claim card, here with picture 14, and the paid card close the list even when no
        // daily design is left.
        EXPECT_EQ(Rows(), rows + " 14 entry_scratch");
    }
}

TEST_F(LobbyTest, TheClaimCardRepeatsAScratchedRectangleAndKeepsIt) {
    // Forgetting the stored choice makes the lobby pick a claim picture again. Of the finished 10,
    // 7 and 23, just 7 is a rectangle, so the result is certain. Afterwards 7 is no longer
    // finished and 8 is, yet the stored choice must stay.
    PreferenceStore::Get().SetInt(kClaimIdKey, kNoClaimId);
    SetCards({10, 7, 23});
    EXPECT_THAT(Rows(), EndsWith(" 7 entry_scratch"));
    SetCards({8});
    EXPECT_THAT(Rows(), EndsWith(" 7 entry_scratch"));
}

TEST_F(LobbyTest, AReplyChangesOnlyWhatItSpeaksOf) {
    SetCards(AllDesignsBut({3}));
    // The news names the eggs alone, so the single design left, 3, and the claim row must survive
    // it. Zero eggs left hides the button and clears the flag that opens their page.
    PushBasic(R"("golden_egg":{"left":0})");
    EXPECT_EQ(Rows(), "enter_invite enter_wake 3 enter_raffle 14 entry_scratch");
    EXPECT_FALSE(IsVisible("MainUI/btn_eggs"));
    EXPECT_FALSE(GameConst::Get().OpenGoldenEggsPage);

    // Null ids count as nothing finished, which brings the whole list back. Zero claim cards left
    // removes that row, so the paid card directly follows the last squares, and -1 for the eggs
    // shows their button again.
    PushBasic(R"("daily_scratcher":{"ids":null},"claim_scratcher":{"left":0},"golden_egg":{"left":-1})");
    EXPECT_THAT(Rows(), EndsWith("25 10+13 16+23 entry_scratch"));
    EXPECT_TRUE(IsVisible("MainUI/btn_eggs"));
}

TEST_F(LobbyTest, ASquareOpensAsADailyCardAndTheLobbyComesBackWhereItWas) {
    const auto cards = WatchOpenedCards();
    // Row 25 of the full list is the last pair of squares, 16 and 23, so its right half must open
    // design 23.
    programs::Driver::Tap("MainUI/list_main/25/right_item/item_bg");
    ASSERT_EQ(cards->size(), 1);
    EXPECT_EQ(cards->front().id, 23);
    EXPECT_EQ(cards->front().enterType, EnterType::daily_rect);
    EXPECT_FALSE(IsOpen("MainUI"));

    Open(UICtrlMsg::MainUI_Open);
    // A list rebuilt from the top would stand at 0; being past 4000 shows that it came back near
    // the tapped row.
    EXPECT_GT(Entries()->Scroll()->Position(), 4000);

    // The player scrolls back up; news of the account, such as a collect's, leaves the list where it is.
    for (const float place : {0.0f, 1200.0f}) {
        Entries()->Scroll()->SetPosition(place);
        Step();
        Server().EditPlayer([](server::Player player) { player.PushInfo({"basic"}); });
        Step(0.2);
        EXPECT_EQ(Entries()->Scroll()->Position(), place);
    }
}

TEST_F(LobbyTest, TheLockedClaimCardOpensOnlyAfterAWholeVideo) {
    const auto cards = WatchOpenedCards();
    SetCards(AllDesignsBut({}), 3725);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. One second may pass while the news
    // arrives, hence the two accepted texts.
    EXPECT_THAT(Text(ClaimRow() + "/btn/text_day"), testing::AnyOf("01:02:05", "01:02:04"));
    Tap(ClaimRow() + "/item_bg");
    Tap("ClaimUnlockDialogUI/com_bg/btn_close");

    Tap(ClaimRow() + "/item_bg");
    // A video closed early must open nothing, and the dialog has to stay up, because the next
    // press of its play button comes without tapping the row again.
    SetAdMode(AdMode::Closed);
    Tap("ClaimUnlockDialogUI/btn_play");
    Step(3);
    EXPECT_TRUE(cards->empty());

    // The row that opened the dialog is replaced before the video ends.
    SetCards(AllDesignsBut({}), 3725);
    SetAdMode(AdMode::Rewarded);
    Tap("ClaimUnlockDialogUI/btn_play");
    AwaitClosed("ClaimUnlockDialogUI");
    ASSERT_EQ(cards->size(), 1);
    EXPECT_EQ(cards->front().enterType, EnterType::claim);
    EXPECT_FALSE(IsOpen("MainUI"));
}

TEST_F(LobbyTest, AClaimCardUnlockedWithAVideoWaitsWithItsPrizeUntilItIsCollected) {
    const auto cards = WatchOpenedCards();
    SetCards(AllDesignsBut({}), 3725);
    Tap(ClaimRow() + "/item_bg");
    Tap("ClaimUnlockDialogUI/btn_play");
    AwaitClosed("ClaimUnlockDialogUI");
    ASSERT_EQ(cards->size(), 1);
    // The player leaves the page, or the game, before collecting: the card waits, free, with the same prize.
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    AwaitView("MainUI");
    RestartGame();
    // The first list already holds the opening from before the restart, so a new one counts what
    // the restarted game opens.
    const auto later = WatchOpenedCards();
    EXPECT_FALSE(IsVisible(ClaimRow() + "/img_ad"));
    Tap(ClaimRow() + "/item_bg");
    EXPECT_FALSE(IsOpen("ClaimUnlockDialogUI"));
    ASSERT_EQ(later->size(), 1);
    EXPECT_EQ(later->front().enterType, EnterType::claim);
}

TEST_F(LobbyTest, AClaimCardIsLockedBehindItsTimerAgainOnceItsPrizeIsClaimed) {
    SetCards(AllDesignsBut({}), 3725);
    // The prize is fixed on the server before the card is opened, so the claim that follows does
    // not depend on a random award.
    Hold(scratcherType::claim_scratcher, Diamonds(100, /*isInterstitial=*/true));
    Tap(ClaimRow() + "/item_bg");
    Tap("ClaimUnlockDialogUI/btn_play");
    AwaitClosed("ClaimUnlockDialogUI");
    // Three strokes, one for each row of three cells, uncover the whole card. The first pair
    // spells out its type, from which the type of the other two follows.
    for (const auto& [first, last] : {std::pair("i1", "i3"), {"i4", "i6"}, {"i7", "i9"}})
        RubAcross(first, last);
    AwaitView("HugeWinUI");
    Tap(kCollect);
    AwaitView("MainUI");
    ASSERT_EQ(Claims().size(), 1);
    EXPECT_EQ(Claims()[0]["game"], Json("claim_scratcher"));

    // The next claim card comes five minutes later, while the daily cards still count down.
    SkipTime(301);
    Server().EditPlayer([](server::Player player) { player.PushInfo({"basic"}); });
    Step(0.2);
    // The lock must hold in the running game and also after a restart, when the client has to
    // rebuild it from what was stored and what the server sends.
    for (const bool isRestarted : {false, true}) {
        if (isRestarted) RestartGame();
        EXPECT_TRUE(IsVisible(ClaimRow() + "/img_ad")) << isRestarted;
        EXPECT_THAT(Text(ClaimRow() + "/btn/text_day"), testing::StartsWith("00:5")) << isRestarted;
        const auto cards = WatchOpenedCards();
        Tap(ClaimRow() + "/item_bg");
        EXPECT_TRUE(IsOpen("ClaimUnlockDialogUI")) << isRestarted;
        EXPECT_TRUE(cards->empty()) << isRestarted;
        // The dialog is closed so that the next round starts from the bare lobby.
        Tap("ClaimUnlockDialogUI/com_bg/btn_close");
    }
}

TEST_F(LobbyTest, AClaimCardThatTheServerHandsOutOpensOnlyOnItsOwnGrant) {
    const auto cards = WatchOpenedCards();
    ClaimRectItemCtrl::RequestClaimCard();
    Step(kSettleSeconds);
    EXPECT_EQ(Requests("C2S_add_game_cnt").at(0)["game"], Json("claim_scratcher"));

    const auto row = CtrlOf<ClaimRectItemCtrl>(Find(ClaimRow()));
    // Four replies must be refused in turn: an error that still carries a grant, an empty one, a
    // grant for another game and a count of zero. The check at the top of the loop judges the
    // reply before it, and the last reply is the one that opens the card.
    for (const char* reply : {R"({"err": "NO", "data": {"game": "claim_scratcher", "cnt": 1}})", R"({})",
                              R"({"data": {"game": "pay_scratcher", "cnt": 1}})",
                              R"({"data": {"game": "claim_scratcher", "cnt": 0}})",
                              R"({"data": {"game": "claim_scratcher", "cnt": 1}})"}) {
        EXPECT_TRUE(cards->empty()) << "before " << reply;
        row->OnS2C_add_game_cnt(FromJson<S2C_add_game_cnt>(Json::Parse(reply)));
    }
    ASSERT_EQ(cards->size(), 1);
    EXPECT_EQ(cards->front().enterType, EnterType::claim);
}

TEST_F(LobbyTest, TheAdvertisedTopPrizesAreThoseOfTheTables) {
    // EditPlayer serves here for its access to the server's tables; nothing is changed. The result
    // is the largest rewardDiamonds of the table, or 0 for an empty one.
    const auto topPrizeOf = [this](const char* table) {
        int top = 0;
        Server().EditPlayer([&](server::Player player) {
            for (const Json& row : player.world.data.Table(table))
                top = std::max(top, row["rewardDiamonds"].AsInt());
        });
        return top;
    };
    // The two figures are tied to the tables first, so a change of prizes fails here and points to
    // the labels that must follow.
    ASSERT_EQ(topPrizeOf("DailyScratch"), 1500);
    ASSERT_EQ(topPrizeOf("PayScratch"), 2500);
    const std::string paidRow = Format("MainUI/list_main/{0}", Entries()->ChildCount() - 1);
    EXPECT_EQ(Text("MainUI/list_main/0/item_win/text_diamond"), "1500");
    EXPECT_EQ(Text(paidRow + "/item_win/text_diamond"), "2500");
    Tap(paidRow);
    EXPECT_EQ(Text("PayScratchBuyUI/container/top_prize"), "WIN UP TO 2500 DIAMONDS");
}

TEST_F(LobbyTest, WhenTheCountdownEndsTheCardsReturnAndTheClaimCardIsFree) {
    const auto cards = WatchOpenedCards();
    SetCards(AllDesignsBut({}), 3);
    EXPECT_THAT(Text("BasicInfoUI/com_Info/text_cardDownTime"), testing::AnyOf("00:00:03", "00:00:02"));
    // The count is taken before the end of the countdown. Stepping well past it must add exactly
    // one request, not one for each further second.
    const std::size_t asked = Requests("C2S_info").size();
    Step(8);
    EXPECT_EQ(Requests("C2S_info").size(), asked + 1);
    EXPECT_FALSE(IsVisible("BasicInfoUI/com_Info/text_cardDownTime"));
    // 21 rectangles, 3 banners, 2 rows of paired squares, the claim card and the paid card make
    // 28.
    EXPECT_EQ(Entries()->ChildCount(), 28);

    // One tap is enough: no dialog or video stands between the row and the card.
    Tap(ClaimRow() + "/item_bg");
    EXPECT_EQ(cards->size(), 1);
}

TEST_F(LobbyTest, AnEndedCountdownCallsBackBeforeTheBarHidesItAndKeepsOneThatTheCallbackStarts) {
    using UI::CS609_basicInfo::com_propertyInfo;
    const auto page = [this] {
        return Find("BasicInfoUI/com_Info").Cast<Panel>()->FindController("cont_cardExpire")->SelectedIndex();
    };
    // The target is a moment on the server's clock, so the bar counts down to it whatever the
    // local clock says.
    const auto countdown = [](std::int64_t seconds, Action<> callback) {
        const auto info = Make<CardExpireInfo>();
        info->targetTime = DateTimeMgr::Instance()->GetServerCurrTimestamp() + seconds;
        info->callback = std::move(callback);
        CtrlDispatcher::Instance()->Dispatch(UICtrlMsg::RefreshDailyScratchCountdown, info);
    };
    std::vector<int> pagesAtCallback;
    countdown(2, {ProcessOwner(), [&] {
                      // Noting the page inside the callback proves the order: the bar must still
                      // show the countdown at that moment. If it were hidden after the callback
                      // without a further look, the countdown started on the next line would
                      // vanish with it.
                      pagesAtCallback.push_back(page());
                      countdown(3, {});
                  }});
    Step(0.1);
    EXPECT_EQ(page(), com_propertyInfo::Cardexpire_start);
    // Stepping stops as soon as the callback has run, with 3 seconds as the limit for a countdown
    // of 2, so the check below sees the bar before other news can change it.
    ASSERT_TRUE(StepUntil([&] { return !pagesAtCallback.empty(); }, 3));
    EXPECT_THAT(pagesAtCallback, ElementsAre(com_propertyInfo::Cardexpire_start));
    // Until the account info that the bar then asks for comes back with the lobby's own countdown.
    EXPECT_EQ(page(), com_propertyInfo::Cardexpire_start) << "the countdown that the callback started runs";
}

TEST_F(LobbyTest, TheBarTurnsToAPagesTitleAndItsBackButtonLeadsHome) {
    // A pop-up leaves the bar as it is, while the page opened further down swaps it for a title
    // with a back button.
    Open(UICtrlMsg::C_OpenRateUsUI);
    EXPECT_TRUE(IsVisible("BasicInfoUI/com_Info"));
    CloseView("RateUsUI");

    Tap("MainUI/list_main/0/item_bg");
    EXPECT_EQ(Text("BasicInfoUI/com_titleInfo/text_title"), "DAILYSCRATCHPAGE");
    EXPECT_EQ(Text("BasicInfoUI/com_titleInfo/text_diamond"), "1000");
    Tap("BasicInfoUI/com_titleInfo/btn_back");
    EXPECT_THAT(Views(), testing::AllOf(Contains("MainUI"), Not(Contains("DailyScratchPageUI"))));
    EXPECT_TRUE(IsVisible("BasicInfoUI/com_Info"));
}

TEST_F(LobbyTest, TheRedeemBubbleRestsForTwelveHoursAfterATap) {
    const char* bubble = "BasicInfoUI/com_Info/btn_redeemTitle";
    EXPECT_FALSE(IsVisible(bubble));
    PushBasic(R"("credit":5000000)");
    Tap(bubble);
    // Twelve hours are 43200 seconds. The first skip ends ten seconds short of that and the second
    // makes up the rest, so both sides of the limit are tested; each push gives the bar a reason
    // to look again.
    SkipTime(43190);
    PushBasic(R"("credit":5000001)");
    EXPECT_FALSE(IsVisible(bubble));
    SkipTime(10);
    PushBasic(R"("credit":5000002)");
    EXPECT_TRUE(IsVisible(bubble));
}

TEST_F(LobbyTest, WithoutGiftsTheBarHidesCashAndLeadsToTheInvitations) {
    const auto opened = Make<std::vector<std::uint32_t>>();
    // Both messages are watched, so the single expected entry also proves that the redeem page was
    // not asked for.
    for (const std::uint32_t id : {UICtrlMsg::C_OpenRedeemUI, UICtrlMsg::C_OpenInviteUI})
        UICtrlDispatcher::Instance()->AddListener(id, {ProcessOwner(), [=] { opened->push_back(id); }});
    PushBasic(R"("gifts_switch":false)");
    EXPECT_FALSE(IsVisible("BasicInfoUI/com_Info/btn_cash"));
    Tap("BasicInfoUI/com_Info/btn_diamond");
    EXPECT_THAT(*opened, ElementsAre(UICtrlMsg::C_OpenInviteUI));
}

}  // namespace
}  // namespace ProjectApp
