/*
 * Plays the raffle screen against a server whose state, answers and delays the tests set, and
 * checks the tickets, prices, prizes and winners it shows. The screen learns of changes by asking
 * again every few seconds, so a test edits the player or queues a fault, steps past a refresh and
 * then looks at the widgets or counts the requests. Most tests first settle the rules and the
 * day's free ticket, because both would bring up a pop-up of their own. Prizes travel from the
 * player's unclaimed ranks through a refresh to the pop-up, and from there by a claim to the
 * balance.
 */
#include "server/features/raffle.h"

#include <algorithm>

#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/messages.h"
#include "app/ui_bindings/C504_raffle/bindings.h"
#include "platform/toolkit/package.h"
#include "tests/support/game_test.h"

namespace ProjectApp {
namespace {

namespace Driver = programs::Driver;
using server::Player;

constexpr const char* kAskState = C2S_common_raffle_extra_info::kName;
constexpr const char* kAskWinners = C2S_common_raffle_history::kName;
constexpr const char* kBuy = C2S_common_raffle_pool_buy_ticket::kName;
constexpr const char* kTakeFree = C2S_common_raffle_pool_free_ticket::kName;
constexpr const char* kClaim = C2S_get_common_raffle_reward::kName;

constexpr const char* kPopUp = "RaffleRewardPopUI";
constexpr const char* kClaimButton = "RaffleRewardPopUI/btn_claim";
constexpr const char* kPopUpFigure = "RaffleRewardPopUI/com_content/text_cashNumberClaimed";
constexpr const char* kBannerFigure = "TicketBannerUI/com_getTicket/text_number";
constexpr const char* kTickets = "RaffleUI/text_ticketNumber";
constexpr const char* kWinners = "LotteryRankUI/list_lotteryList";
// The tests step at least this long where a refresh has to happen in between, and count on one
// falling into such a span.
constexpr double kRefreshSeconds = 5;

// Path of a widget in a row of ticket packs: Pack(0) gives
// RaffleUI/list_ticketAndDiamond/0/btn_buy, the row's button.
std::string Pack(int row, std::string_view child = "btn_buy") {
    return Format("RaffleUI/list_ticketAndDiamond/{0}/{1}", row, child);
}

std::string Prize(int row, std::string_view child) {
    return Format("RaffleUI/list_lotteyAwardsChance/{0}/{1}", row, child);
}

class RaffleTest : public GameTest {
protected:
    /// As a player who knows the rules and has had today's free ticket.
    void OpenRaffle() {
        StartGame();
        // This and the edit below come before the screen opens, or the rules or the free ticket
        // would come up over it.
        PreferencesMgr::Instance()->SetRaffleGuide_Game(true);
        Server().EditPlayer([](Player player) {
            player.State<server::RaffleAccount>().freeTicketDay = player.world.Today();
        });
        Open(UICtrlMsg::C_OpenRaffleUI);
    }

    // Replaces the list of unclaimed prizes with this one rank. The open screen hears of it at a
    // later refresh, so callers wait for the pop-up.
    void AwardPrize(int rank) {
        Server().EditPlayer(
            [&](Player player) { player.State<server::RaffleAccount>().unclaimedRanks = {rank}; });
    }

    /// Every later answer to that request has this JSON as its data.
    void AnswerWith(std::string_view request, std::string_view data) {
        // Faults left from an earlier call would otherwise be used up before the new one.
        Server().GetFaults().replies.clear();
        // Cutting three characters turns C2S_common_raffle_history into _common_raffle_history,
        // which behind S2C makes the answer's type. The doubled braces are how the format writes a
        // single one. A hundred uses outlast the refreshes of a test.
        AddFault({.request = std::string(request),
                  .times = 100,
                  .replacement = Format(R"({{"type":"S2C{0}","data":{1}}})", request.substr(3), data)});
        // Long enough for the next refresh to fetch the new answer and for the screen to show it.
        Step(kRefreshSeconds + kSettleSeconds);
    }

    // Counts the open views of that name, as the same view can be open more than once.
    int Count(std::string_view view) const { return static_cast<int>(std::ranges::count(Views(), view)); }
    std::string PopUpPage() const {
        return Find("RaffleRewardPopUI/com_content").Cast<Panel>()->ControllerAt(0)->SelectedPage();
    }
    static double Diamonds() { return CommonGlobal::Instance()->Diamonds(); }
};

TEST_F(RaffleTest, TheRulesComeOnceForAnAccountAndHoldBackTheRefreshing) {
    StartGame();
    Open(UICtrlMsg::C_OpenRaffleUI);
    const auto rules =
        Find("RaffleRulesUI/list_lotteryList")->Parent().Cast<UI::C504_raffle::com_lotteryRules>();
    EXPECT_TRUE(Find("RaffleRulesUI/list_lotteryList/0/gld_ruleImg").Cast<Loader>()->picture.texture);
    // A swipe to the left, which turns the rules to their second page.
    Stroke({{600, 640}, {120, 640}});
    // Two refresh periods pass here, and the count below must still be 1, because the rules hold
    // the refreshing back.
    Step(2 * kRefreshSeconds);
    EXPECT_EQ(rules->cont_lotteryRules->SelectedPage(), "secondPage");
    EXPECT_EQ(Requests(kAskState).size(), 1u) << "only the one at the game's start";

    Tap("RaffleRulesUI/btn_close");
    // One second more than a period: together with the request at the game's start, the asking
    // after the rules close and one refresh make three.
    Step(kRefreshSeconds + 1);
    EXPECT_EQ(Requests(kAskState).size(), 3u);
    EXPECT_TRUE(Requests(kAskState).back().IsNull());

    // The rules must stay away after a restart, so it is remembered beyond the running game that
    // they were shown.
    RestartGame();
    Open(UICtrlMsg::C_OpenRaffleUI);
    EXPECT_FALSE(IsOpen("RaffleRulesUI"));
    // Here the free ticket was not marked as taken, so its pop-up is up and has to go before the
    // close button can be reached.
    Tap(kClaimButton);
    Tap("RaffleUI/btn_close");
    const size_t asked = Requests(kAskState).size();
    Step(2 * kRefreshSeconds);
    EXPECT_EQ(Requests(kAskState).size(), asked) << "the refreshing ends with the screen";
}

TEST_F(RaffleTest, StaysShutWhileGiftsAreOff) {
    StartGame();
    Server().EditPlayer([](Player player) {
        player.State<server::Account>().gifts_switch = false;
        // Changing the account does not reach the client by itself; the push carries the new
        // switch to it.
        player.PushInfo({"basic"});
    });
    Step(kSettleSeconds);
    Open(UICtrlMsg::C_OpenRaffleUI);
    EXPECT_FALSE(IsOpen("RaffleUI"));
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "Function not open");
}

TEST_F(RaffleTest, TheFreeTicketIsOfferedOnceHoweverLongItWaitsAndClaimedOnce) {
    OpenRaffle();
    // Day 0 is not today, so the free ticket is due again.
    Server().EditPlayer([](Player player) { player.State<server::RaffleAccount>().freeTicketDay = 0; });
    // Each of the refreshes in this time reports the waiting ticket, yet just one pop-up may open.
    Step(3 * kRefreshSeconds);
    EXPECT_EQ(Count(kPopUp), 1);
    EXPECT_EQ(PopUpPage(), "freeTicket");
    EXPECT_EQ(Text(kPopUpFigure), "1");

    // A second tap and a refresh, both while it closes.
    const Ref<Widget> claim = Find(kClaimButton);
    // The tap, the direct click and the forced refresh follow each other without a step in
    // between, so they all meet a pop-up that has not closed yet.
    Driver::Tap(kClaimButton);
    claim->onClick(claim);
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::FreshRaffleBasicInfo);
    AwaitView("TicketBannerUI");
    EXPECT_EQ(Text(kBannerFigure), "1");
    EXPECT_EQ(Text(kTickets), "1");

    Step(kRefreshSeconds);
    EXPECT_FALSE(IsOpen(kPopUp));
    EXPECT_FALSE(IsOpen("TicketBannerUI"));
    // One request despite the two presses. The ASSERT also guards the index in the next line.
    ASSERT_EQ(Requests(kTakeFree).size(), 1u);
    EXPECT_EQ(Requests(kTakeFree)[0].Dump(), R"({"ad":false})");
}

TEST_F(RaffleTest, AWatchedVideoEarnsATicketAndTheRowSellsItsPackUntilTheNextIsDue) {
    OpenRaffle();
    const std::string price = Pack(0, "btn_buy/text_number");
    EXPECT_FALSE(IsVisible(price));
    // The order matters: the loop begins by demanding that no ticket was asked for, which covers
    // the failed and the closed video, and the rewarded one comes last.
    for (const AdMode mode : {AdMode::Failed, AdMode::Closed, AdMode::Rewarded}) {
        EXPECT_TRUE(Requests(kTakeFree).empty());
        SetAdMode(mode);
        Tap(Pack(0));
        Step(2);
    }
    EXPECT_EQ(Text(kTickets), "1");
    // With the video used, the row shows its pack's price, and the diamonds below are untouched,
    // as the ticket was earned.
    EXPECT_EQ(Text(price), "100");
    EXPECT_EQ(Diamonds(), 1000);

    // Time jumps ahead by 120 seconds; the step after it gives the row a refresh in which to offer
    // the video again.
    SkipTime(120);
    Step(kRefreshSeconds + 1);
    EXPECT_FALSE(IsVisible(price));
}

TEST_F(RaffleTest, PacksGetCheaperAndCostExactlyWhatTheRowShows) {
    OpenRaffle();
    const std::string price = Pack(1, "btn_buy/text_number");
    // Each purchase takes a tenth of 450 off the next: 450, 405, 360, 315. After three the price
    // stays at 315, so the fifth costs the same as the fourth.
    for (const int expected : {450, 405, 360, 315, 315}) {
        EXPECT_EQ(Text(price), ToText(expected));
        // The player gets exactly the price on show, so a balance of 0 afterwards proves that the
        // same sum was charged.
        SetDiamonds(expected);
        Tap(Pack(1));
        EXPECT_EQ(Diamonds(), 0);
    }
    // Five purchases of five tickets each. The other pack still costs 800, so the discount counts
    // for each pack by itself.
    EXPECT_EQ(Text(kTickets), "25");
    EXPECT_EQ(Text(Pack(2, "btn_buy/text_number")), "800");

    // One diamond short of the price. The shop must say so without sending a request, which is why
    // the count stays at 5.
    SetDiamonds(314);
    // Clears what the purchases recorded, so that the events taken below come from this one tap.
    TakeHostCalls();
    Tap(Pack(1));
    EXPECT_EQ(Text("TipsUI/com_tipContent/text_content"), "NOT ENOUGH DIAMONDS");
    EXPECT_EQ(Requests(kBuy).size(), 5u);
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"raffle_buy_ticket_btn_click"});
}

TEST_F(RaffleTest, EachBannerShowsThePurchaseThatWasAnswered) {
    OpenRaffle();
    SetDiamonds(5000);
    // The first purchase is refused after two seconds and the next two succeed after a delay, so
    // all the taps are made before an answer is in.
    AddFault({.request = kBuy, .error = "BUSY", .delay = 2});
    AddFault({.request = kBuy, .times = 2, .delay = 2});
    // Rows 2, 1 and 2 sell 10, 5 and 10 tickets. As the first is refused, the banners must read 5
    // and then 10; going by the first or the last tap would give a wrong figure.
    for (const int row : {2, 1, 2}) Tap(Pack(row));

    ASSERT_TRUE(StepUntil([&] { return Count("TicketBannerUI") == 1; }));
    EXPECT_EQ(Text(kBannerFigure), "5");
    ASSERT_TRUE(StepUntil([&] { return Count("TicketBannerUI") == 2; }));
    EXPECT_EQ(Text(kBannerFigure), "10");
    AwaitClosed("TicketBannerUI");
}

TEST_F(RaffleTest, AWholeDrawRunsFromATicketToTheClaimedPrize) {
    OpenRaffle();
    const std::string lastDraw = Text("RaffleUI/text_luckDraw");
    EXPECT_EQ(Text(Prize(0, "text_rewardsNumber")), "5000");
    EXPECT_EQ(Text(Prize(1, "text_rewardsNumber")), "$5");
    EXPECT_EQ(Text(Prize(1, "text_percentage")), "0%");
    // Buys ten tickets for 800, which leaves 200 of the 1000 diamonds.
    Tap(Pack(2));
    EXPECT_EQ(Text(Prize(1, "text_percentage")), "13.00%");

    const std::string countdown = "RaffleUI/com_pend/text_lotteryTime";
    ASSERT_TRUE(StepUntil([&] { return IsVisible(countdown); }, 240));
    Step();
    // A frame has passed since the countdown appeared, so it may still read 30 seconds or already
    // something in the twenties.
    EXPECT_TRUE(Text(countdown).starts_with("00:00:2") || Text(countdown) == "00:00:30") << Text(countdown);
    EXPECT_FALSE(IsEnabled(Pack(1)));
    // Ten tickets of 200 are 5.00%. The number of other tickets may vary a little: 201 in all give
    // 4.98%, 199 give 5.03%.
    EXPECT_TRUE(Text(Prize(1, "text_percentage")).starts_with("5.0") ||
                Text(Prize(1, "text_percentage")).starts_with("4.9"))
        << "10 of about 200 tickets";

    AwaitView(kPopUp, 40);
    EXPECT_EQ(Text("RaffleUI/text_luckDraw"), ToText(std::stoi(lastDraw) + 1));
    EXPECT_EQ(Text(kTickets), "0");
    EXPECT_TRUE(IsEnabled(Pack(1)));
    // A copy, because the claim and the refreshes after it may change what the model holds.
    const auto prize = *RaffleModel::Instance()->extraInfo;
    Tap(kClaimButton);
    Step(2 * kRefreshSeconds);
    EXPECT_EQ(Requests(kClaim).size(), 1u);
    EXPECT_FALSE(IsOpen(kPopUp));
    EXPECT_GT(prize.credit + prize.USDs, 0);
    // The 200 left over from the purchase plus the diamonds won. A prize may be diamonds or cash,
    // so both are checked against the copy.
    EXPECT_EQ(Diamonds(), 200 + prize.credit);
    EXPECT_EQ(CommonGlobal::Instance()->Cash(), prize.USDs);
}

TEST_F(RaffleTest, EveryPrizeHasItsPageAndOnlyDiamondsFlyIn) {
    OpenRaffle();
    int rank = 0;
    // The rows stand in the order of the ranks, and the rank is raised before it is awarded, so
    // "frist" belongs to rank 1 and "comfort" to rank 4.
    for (const auto& [page, figure] :
         {std::pair{"frist", "$5"}, {"second", "5000"}, {"three", "1000"}, {"comfort", "100"}}) {
        AwardPrize(++rank);
        AwaitView(kPopUp);
        EXPECT_EQ(PopUpPage(), page);
        EXPECT_EQ(Text(kPopUpFigure), figure);
        Tap(kClaimButton);
        // Rank 1 pays cash, which does not fly; the other three pay diamonds, which do.
        EXPECT_EQ(IsOpen("RewardTransitionUI"), rank != 1) << page;
        AwaitClosed("RewardTransitionUI");
    }
    // 1000 at the start plus 5000, 1000 and 100.
    EXPECT_EQ(Diamonds(), 7100);
    EXPECT_EQ(CommonGlobal::Instance()->Cash(), 5);
}

TEST_F(RaffleTest, ABalanceThatChangesWhileAPrizeFliesInIsTheOneThatStays) {
    OpenRaffle();
    AwardPrize(3);
    AwaitView(kPopUp);
    Tap(kClaimButton);
    // Set while the diamonds are in the air. The flight would land on 2000, but the newer balance
    // has to win.
    SetDiamonds(123);
    AwaitClosed("RewardTransitionUI");
    EXPECT_EQ(Text("BasicInfoUI/com_Info/text_diamond"), "123");
}

TEST_F(RaffleTest, TheBarOnlyCountsUpWhileAPrizeFliesIn) {
    OpenRaffle();
    AwardPrize(2);
    AwaitView(kPopUp);
    // The driver's tap is followed by single steps, so that the flight is read frame by frame.
    programs::Driver::Tap(kClaimButton);
    std::vector<int> figures;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        figures.push_back(std::stoi(Text("BasicInfoUI/com_Info/text_diamond")));
    }
    EXPECT_TRUE(std::ranges::is_sorted(figures));
    EXPECT_EQ(figures.back(), 6000);
}

TEST_F(RaffleTest, AnAnswerOlderThanTheClaimDoesNotOfferThePrizeAgainButARefusedClaimDoes) {
    OpenRaffle();
    AwardPrize(1);
    AwaitView(kPopUp);
    // The refusal must bring the same prize back, as it is still unclaimed on the server.
    AddFault({.request = kClaim, .error = "BUSY"});
    Tap(kClaimButton);
    AwaitView(kPopUp);

    // Both answers come a second late. The state is asked for just before the claim, so its answer
    // may still list the prize, and the pop-up must not open for it again.
    AddFault({.request = kAskState, .delay = 1});
    AddFault({.request = kClaim, .delay = 1});
    CtrlDispatcher::Instance()->Dispatch(CtrlMsg::FreshRaffleBasicInfo);
    Tap(kClaimButton);
    Step(kRefreshSeconds);
    EXPECT_FALSE(IsOpen(kPopUp));
    // Five and not ten: the refused claim paid nothing.
    EXPECT_EQ(CommonGlobal::Instance()->Cash(), 5);
}

TEST_F(RaffleTest, RefreshingOutlivesRefusalsLostRepliesAndTimeOffline) {
    OpenRaffle();
    // The first step lets the trouble at hand pass. After that, over another period, both kinds of
    // request have to grow in number.
    const auto expectRefreshing = [&](const char* after) {
        Step(kRefreshSeconds);
        const size_t states = Requests(kAskState).size();
        const size_t winners = Requests(kAskWinners).size();
        Step(kRefreshSeconds + kSettleSeconds);
        EXPECT_GT(Requests(kAskState).size(), states) << after;
        EXPECT_GT(Requests(kAskWinners).size(), winners) << after;
    };

    for (const char* request : {kAskState, kAskWinners}) AddFault({.request = request, .error = "BUSY"});
    expectRefreshing("a refusal");

    // These requests get no answer at all, so they stay open.
    for (const char* request : {kAskState, kAskWinners}) AddFault({.request = request, .isDropped = true});
    Step(kRefreshSeconds + kSettleSeconds);
    const size_t asked = Requests(kAskState).size();
    Step(kRefreshSeconds);
    // No further request goes out while one is waiting; without the closing of the connection
    // below, the refreshing would stand still.
    EXPECT_EQ(Requests(kAskState).size(), asked) << "one request at a time";
    Server().CloseConnections();
    Step(kRefreshSeconds);
    expectRefreshing("a reply lost with its connection");

    // An empty object has no type to tell what it answers. The wait of four periods leaves time to
    // give up on it and ask again.
    for (const char* request : {kAskState, kAskWinners}) AddFault({.request = request, .replacement = "{}"});
    Step(4 * kRefreshSeconds);
    expectRefreshing("an unreadable reply");

    // With the login flag off for more than a period, at least one refresh falls into a time in
    // which nothing can be sent.
    AppGlobal::Get().IsLoginSucceed = false;
    Step(kRefreshSeconds + kSettleSeconds);
    AppGlobal::Get().IsLoginSucceed = true;
    expectRefreshing("a request that could not be sent");
}

TEST_F(RaffleTest, OddAnswersLeaveTheScreenUsable) {
    // Queued before the screen opens, so its first look at the winners finds an empty history and
    // has to show "?" and no name.
    AddFault({.request = kAskWinners,
              .times = 2,
              .replacement = R"({"type":"S2C_common_raffle_history","data":{"history":[]}})"});
    OpenRaffle();
    EXPECT_EQ(Text("RaffleUI/text_winNumber"), "?");
    EXPECT_FALSE(IsVisible("RaffleUI/com_palyer/text_playerID"));

    // The name holds colour markup and a placeholder, and both must appear as plain text. The null
    // entry before it has to be skipped.
    AnswerWith(kAskWinners, R"({"history":[null,{"NO":7,"name":"[color=#ff0000]{0}","price":9}]})");
    // None of these answers holds a winner, so the last known one stays, and the full list must
    // still open and close.
    for (const char* data : {"null", R"({"history":null})", R"({"history":[null]})"}) {
        AnswerWith(kAskWinners, data);
        EXPECT_EQ(Text("RaffleUI/com_palyer/text_playerID"), "[color=#ff0000]{0}") << data;
        Tap("RaffleUI/btn_more");
        Tap("LotteryRankUI/btn_close");
    }

    // A draw time long past must show zeros and not a negative countdown, one ticket among 1e300
    // is 0.00%, and the largest int as the number of purchases still gives the lowest price, 315.
    AnswerWith(kAskState, R"({"ticket":1,"reveal_time":1,"progress":1e300,"cur_buy_cnt1":2147483647})");
    EXPECT_EQ(Text("RaffleUI/com_pend/text_lotteryTime"), "00:00:00");
    EXPECT_EQ(Text(Prize(0, "text_percentage")), "0.00%");
    EXPECT_EQ(Text(Pack(1, "btn_buy/text_number")), "315");

    const Ref<Conf> conf = CommonGlobal::Instance()->ConfData();
    // Changes the configuration that the game itself holds: the last prize and the last pack
    // disappear, and their rows must be hidden rather than read past the end.
    conf->reward->pop_back();
    conf->shop->pop_back();
    conf->sale_max = 0.7f;
    AnswerWith(kAskState, R"({"rank":-2147483648,"last_reward":1,"cur_buy_cnt0":9,"reveal_time":0})");
    // Nine purchases reach the new limit of 70% off 100. As a float, 0.7 lies a hair below its
    // true value, so the price is a hair above 30 and is rounded up to 31.
    EXPECT_EQ(Text(Pack(0, "btn_buy/text_number")), "31");
    EXPECT_FALSE(IsVisible(Pack(2)));
    EXPECT_FALSE(IsVisible(Prize(2, "text_percentage")));
    // Even the lowest int as a rank ends on a page that exists, the one for rank 4.
    EXPECT_EQ(PopUpPage(), "comfort");
}

TEST_F(RaffleTest, TheWinnersListHoldsOnlyItsVisibleRowsAndDropsALateHead) {
    OpenRaffle();
    const Ref<RaffleModel> model = RaffleModel::Instance();
    // The price is set to the entry's index below, so a row's text tells which entry it shows.
    const auto winner = [](int price, const std::string& icon) {
        return Make<HistoryInfo>(HistoryInfo{.name = "Ada",
                                             .icon = icon,
                                             .country = "BR",
                                             .revealed_time = kStartUnixSeconds,
                                             .ticket = 3,
                                             .price = price});
    };
    // Only the first rows have a picture, and nobody has asked for it yet.
    const std::string address = model->historyList->history->back()->icon.Str() + "?late";
    const auto history = MakeList<Ref<HistoryInfo>>();
    // The first 20 entries share one picture address and the rest have none, so a picture that
    // turns up in a late row can only have come from an early one.
    for (int i = 0; i < 10000; ++i) history->push_back(winner(i, i < 20 ? address : ""));
    model->historyList->history = history;

    Driver::Open(UICtrlMsg::C_OpenLotteryRankUI);
    const auto list = Find(kWinners).Cast<List>();
    const auto row = [&](int index) {
        return list->RowAt(index).Cast<UI::C504_raffle::com_lotteryRankItem>();
    };
    const std::string defaultHead = CommonLoadMgr::Instance()->LoadGameVellumUrl(CommonConst::defaultHead);
    // Until the picture arrives the row shows the default head.
    EXPECT_EQ(row(0)->gld_head->URL(), defaultHead);
    // Leaves the top while its picture is still on the way, so that the row widgets are used again
    // for entries without one.
    list->ScrollToItem(9999);
    Step(kRefreshSeconds + 1);

    // A handful of row widgets serves 10,000 entries; one for each would make the list far too
    // heavy.
    EXPECT_LE(list->Children().size(), 9u);
    EXPECT_EQ(list->ItemCount(), 10000) << "a refresh leaves the open list alone";
    EXPECT_EQ(Text(Format("{0}/9999/text_lottey", kWinners)), "$9999");
    // Nine characters reach just the first digit of the day, so the check leaves the exact day
    // open.
    EXPECT_EQ(Text(Format("{0}/9999/text_days", kWinners)).substr(0, 9), "2024/05/1");
    EXPECT_EQ(row(9999)->gld_country->URL(), Package::ItemURL("A001_commonModule", "nation_br"));
    // The late picture must not land in these rows, although their widgets may have been the ones
    // that asked for it.
    for (int index = 9994; index < 10000; ++index) EXPECT_EQ(row(index)->gld_head->URL(), defaultHead);

    list->ScrollToItem(0);
    // The arrived picture is set as a texture and not by address, so the address is empty while
    // the texture is there.
    EXPECT_EQ(row(0)->gld_head->URL(), "");
    EXPECT_TRUE(row(0)->gld_head->picture.texture) << "the picture did arrive";
}

}  // namespace
}  // namespace ProjectApp
