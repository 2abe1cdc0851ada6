/*
 * Times scrolling through the raffle's winners, in a short list and a long one. A running game has
 * its winner history swelled to the wanted size, the view opened on it and the list moved to its
 * middle; the counted frames swipe on from there.
 */
#include "app/rewards/raffle/raffle_model.h"
#include "app/shell/messages.h"
#include "bench/harness.h"
#include "bench/running_game.h"
#include "platform/toolkit/list.h"

namespace {

using namespace ProjectApp;

/// Makes the server's few winners into that many, each with a name and a day of their own.
void MultiplyWinners(int count) {
    ListRef<Ref<HistoryInfo>>& history = RaffleModel::Instance()->historyList->history;
    const ListRef<Ref<HistoryInfo>> samples = std::exchange(history, MakeList<Ref<HistoryInfo>>());
    // With 50 wanted, copy 0 is dated 50 days before its sample and copy 49 one day before. The
    // samples are taken in turn, so there must be at least one.
    for (int i = 0; i < count; ++i) {
        const auto winner = Make<HistoryInfo>(*samples->at(i % samples->size()));
        winner->name = Format("{0} {1}", winner->name.Str(), i);
        winner->revealed_time -= (count - i) * 24 * 60 * 60;
        history->push_back(winner);
    }
}

template <int kRows>
void ScrollWinners(benchmark::State& state) {
    bench::RunningGame game;
    MultiplyWinners(kRows);
    programs::Driver::Open(UICtrlMsg::C_OpenLotteryRankUI);
    const Ref<List> list = programs::Driver::Find("LotteryRankUI/list_lotteryList").Cast<List>();
    list->ScrollToItem(kRows / 2);
    // Lets the jump to the middle be painted before frames count.
    game.Settle();

    const Ref<ScrollPane> scroll = list->Scroll();
    for ([[maybe_unused]] auto iteration : state) game.ScrolledFrame(*scroll);
    game.RequirePainting(state);
}

constexpr const char* kShortList = "raffle/scrolling 50 winners";

const bench::Registration shortList({kShortList, ScrollWinners<50>, bench::kFloor, 0, 500});
const bench::Registration longList({"raffle/scrolling 10000 winners", ScrollWinners<10000>, kShortList, 1.2,
                                    500});

}  // namespace
