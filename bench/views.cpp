#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "app/engagement/topic_cards/topic_card_global.h"
#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/games/huge_win/huge_win_data.h"
#include "app/games/lobby/item_ctrls.h"
#include "app/protocol/account_messages.h"
#include "app/protocol/game_messages.h"
#include "app/rewards/raffle/raffle_model.h"
#include "app/rewards/redeem/redeem_models.h"
#include "app/shell/account/preferences_mgr.h"
#include "app/shell/common/common_global.h"
#include "app/shell/messages.h"
#include "bench/floor.h"
#include "bench/running_game.h"
#include "framework/ui/ui_mgr.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/raster/bitmap.h"
#include "platform/engine/texture.h"
#include "platform/toolkit/list.h"

// What it costs to open each view, and what opening and closing them leaves behind.

namespace {

using namespace ProjectApp;
using bench::Figure;
using bench::RunningGame;
using Msg = UICtrlMsg;

/// How a view is reached from the lobby.
struct Visit {
    std::string view;
    std::function<void()> open;
};

void Send(std::uint32_t message, const Arg& args = {}) {
    UICtrlDispatcher::Instance()->Dispatch(message, args);
}

Visit Over(std::string view, std::uint32_t message, const Arg& args = {}) {
    return {std::move(view), [=] { Send(message, args); }};
}

Visit Page(std::string view, std::uint32_t message, const Arg& args = {}) {
    return {std::move(view), [=] { LeaveLobbyFor(message, args); }};
}

/// For what the player has to own or must not have seen.
Visit After(const std::function<void()>& prepare, const Visit& visit) {
    return {visit.view, [=] {
                prepare();
                visit.open();
            }};
}

/// The server keeps it, since nobody scratches it.
void GetPaidCardOnce(bool& hasCard) {
    if (std::exchange(hasCard, true)) return;
    SendRequest<C2S_add_game_cnt>({.game = scratcherType::pay_scratcher, .buy = false, .from = "video"});
}

void ForgetPaidCard() {
    CommonGlobal::Instance()->InfoData()->basic->pay_scratcher->left = 0;
}

void ForgetRaffleRules() {
    PreferencesMgr::Instance()->SetRaffleGuide_Game(false);
}

std::vector<Visit> AllVisits() {
    // Some views warn at every opening. Exceptions still show.
    Log::SetEnabled(false);
    const Ref<TopicCardInfo> card = Make<TopicCardInfo>(*TopicCardGlobal::Instance()->GetTopicCardInfo(1));
    card->lv = 1;
    const Ref<CommonGlobal> common = CommonGlobal::Instance();
    return {
        Over("MainUI", Msg::MainUI_Open),
        Over("BasicInfoUI", Msg::BasicInfoUI_Open),
        Over("BroadcastUI", Msg::C_OpenBroadcastUI),
        Page("DailyScratchPageUI", Msg::DailyScratchPageUI_Open,
             Make<MainItemBean>(1, EnterType::daily_rect)),
        After(ForgetPaidCard, Page("PayScratchBuyUI", Msg::PayScratchUI_Open)),
        After([hasCard = false]() mutable { GetPaidCardOnce(hasCard); },
              Page("PayScratchMainUI", Msg::PayScratchMainUI_Open)),
        Page("GoldenEggsUI", Msg::GoldenEggsUI_Open),
        Page("TaskCenterUI", Msg::TaskCenterUI_Open),
        Page("TopicCardUI", Msg::TopicCardUI_Open),
        Over("ActivityUI", Msg::ActivityUI_Open),
        Over("BuyScratchHelpUI", Msg::BuyScratchHelpUI_Open),
        Over("CheckInUI", Msg::C_OpenCheckInUI),
        Over("ClaimUnlockDialogUI", Msg::ClaimUnlockDialogUI_Open),
        Over("DialyScratchHelpUI", Msg::DailyScratchHelpUI_Open),
        Over("FeedBackUI", Msg::C_OpenFeedBackUI),
        Over("FullRateUI", Msg::C_OpenFullRateUI),
        Over("GameLoadingUI", Msg::GameLoadingUI_Open),
        Over("GiftWalletUI", Msg::C_OpenGiftWalletUI),
        Over("HugeWinUI", Msg::HugeWinUI_Open, Make<HugeWinData>(RewardType::diamond, 1500.0)),
        Over("InviteUI", Msg::C_OpenInviteUI),
        Over("LoadingUI", Msg::Ctrl_LoadingOpen),
        Over("LoginUI", Msg::C_OpenLoginUI),
        Over("LotteryRankUI", Msg::C_OpenLotteryRankUI),
        Over("PayScratchHelpUI", Msg::PayScratchHelpUI_Open),
        Over("RaffleRewardPopUI", Msg::C_OpenRaffleRewardUI, RaffleRewardPop::freeTacket),
        After(ForgetRaffleRules, Over("RaffleRulesUI", Msg::RaffleRulesUI_Open)),
        Over("RaffleUI", Msg::C_OpenRaffleUI),
        Over("RateUsUI", Msg::C_OpenRateUsUI),
        Over("ReconnectUI", Msg::C_OpenReconnectUI),
        Over("RedeemLoginUI", Msg::C_OpenCashLoginUI, Make<DiamondCardData>(1, "USD", "Amazon", 50000, 5.0)),
        Over("RedeemUI", Msg::C_OpenRedeemUI),
        Over("ReferralCodeUI", Msg::C_OpenReferralCodeUI),
        Over("SettingUI", Msg::SettingUI_Open),
        Over("TaskAchievenmentUI", Msg::C_OpenTaskAchievementUI),
        Over("TicketBannerUI", Msg::TicketBannerUI_Open, 1),
        Over("TopicCardLevelUpUI", Msg::TopicCardLevelUpUI_Open, Make<CardRiseInfo>(card)),
        Over("TopicDetailsUI", Msg::TopicDetailsUI_Open, card),
        Over("TopicEnergiesRuleUI", Msg::TopicEnergiesRuleUI_Open),
        Over("TopicGotEnergiesUI", Msg::TopicGotEnergiesUI_Open, Make<PiecesInfo>(card->id, 2)),
        Over("TopicGotPiecesUI", Msg::TopicGotPiecesUI_Open, Make<PiecesInfo>(card->id, 2)),
        Over("TopicMergedUI", Msg::TopicMergedUI_Open, Make<CardRiseInfo>(card)),
        Over("UpdataUI", Msg::C_OpenUpdataUI),
        Over("WakeUpRuleUI", Msg::C_OpenWakeUpRuleUI),
        Over("WakeUpUI", Msg::C_OpenWakeUpUI),
        Over("WaterMaskUI", Msg::WaterMaskUI_Open),
        {"CommonCongratulationUI",
         [=] { common->ShowCongratulateView("icon_diamond", 500, "{0} diamonds", {}); }},
        {"RewardTransitionUI", [=] { common->ShowRewardAni(RewardType::diamond, 0, 500, {}); }},
        {"TipsUI", [=] { common->ShowTips("Scratch is cooling"); }},
    };
}

/// Long enough for the server's answer and the opening animation.
constexpr int kOpeningFrames = 24;

/// Opens the view and returns the dearest of the frames that follow: a pop-up's first one still shows next to
/// nothing, and a page may fill only when the server has answered.
double Open(RunningGame& game, const Visit& visit, bool isDrawn = true) {
    if (const Ref<BaseUI> fromTheStart = UIMgr::Instance()->GetDynamicUI(visit.view)) {
        fromTheStart->CtrlCloseUI();
        if (isDrawn) game.Settle();
    }
    double start = bench::CpuMilliseconds();
    visit.open();
    if (!game.IsOpen(visit.view)) throw std::runtime_error(visit.view + " did not open");
    double dearest = 0;
    for (int frame = 0; isDrawn && frame < kOpeningFrames; ++frame) {
        game.DrawnFrame();
        const double frameStart = std::exchange(start, bench::CpuMilliseconds());
        dearest = std::max(dearest, start - frameStart);
    }
    return dearest;
}

/// Closes the newest view, as often as it takes, and lets the animations end.
void ReturnToLobby(RunningGame& game) {
    constexpr double kLongFrame = 0.1;
    const auto runLongFrames = [] {
        for (int frame = 0; frame < 4; ++frame) Engine::Get().RunFrame(kLongFrame, false);
    };
    runLongFrames();
    const Ref<UIMgr> manager = UIMgr::Instance();
    for (const Ref<BaseUI>& view : std::vector(manager->OpenViews().rbegin(), manager->OpenViews().rend())) {
        if (view->uiName == "MainUI" || view->uiName == "BasicInfoUI" || view->uiName == "BroadcastUI")
            continue;
        // This one ends by itself.
        if (view->uiName == "RewardTransitionUI") {
            while (game.IsOpen(view->uiName)) runLongFrames();
        }
        view->CtrlCloseUI();
        view->Close();
    }
    Send(Msg::MainUI_Open);
    runLongFrames();
}

/// Each view in a game of its own, so that no other has loaded its package or its pictures. The host of a
/// virtual machine may slow a processor down for a few seconds at a time, so each opening is judged against
/// the floor drawn right after it.
std::vector<Figure> TimeOpenings() {
    constexpr int kTries = 3;
    Figure worstFirst{.limit = 3, .unit = "floors"};
    Figure worstLater{.limit = 2, .unit = "floors"};
    bench::FloorDrawing floor;
    for (std::size_t index = 0, count = 1; index < count; ++index) {
        std::string view;
        double first = INFINITY;
        double later = INFINITY;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            // A first opening also pays for memory that the process has not used before.
            malloc_trim(0);
            RunningGame game;
            const std::vector<Visit> visits = AllVisits();
            count = visits.size();
            view = visits[index].view;
            const double opening = Open(game, visits[index]);
            first = std::min(
                first, (view == "MainUI" ? game.LobbyMilliseconds() : opening) / floor.BestMilliseconds());
            // The raffle's second opening brings the first one of a pop-up with it.
            for (int again = 0; again < 2; ++again) {
                ReturnToLobby(game);
                game.Settle();
                const double reopening = Open(game, visits[index]);
                later = std::min(later, reopening / floor.BestMilliseconds());
            }
        }
        if (first > worstFirst.value) worstFirst.name = "views/worst first opening: " + view;
        if (later > worstLater.value) worstLater.name = "views/worst later opening: " + view;
        worstFirst.value = std::max(worstFirst.value, first);
        worstLater.value = std::max(worstLater.value, later);
    }
    // First openings consist largely of this, and under a hypervisor it can cost many times the floor.
    malloc_trim(0);
    const double start = bench::CpuMilliseconds();
    const Bitmap screenful(720, 1280);
    const Figure freshMemory{"views/a screenful of unused memory", bench::CpuMilliseconds() - start,
                             bench::kFloor};
    return {worstFirst, worstLater, freshMemory};
}

double ResidentMebibytes() {
    double pages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

/// Without the free pages that the allocator happens to keep, which swing by several MiB from round to round.
double HeldMebibytes() {
    malloc_trim(0);
    return ResidentMebibytes();
}

std::vector<Figure> WatchMemory() {
    constexpr int kRounds = 1000;
    // Painting every round would take half an hour.
    constexpr int kRoundsPerDrawnOne = 250;
    RunningGame game;
    const std::vector<Visit> visits = AllVisits();
    const auto visitAll = [&](bool isDrawn) {
        for (const Visit& visit : visits) {
            Open(game, visit, isDrawn);
            ReturnToLobby(game);
        }
        // Only a driven host keeps this list.
        game.Game().Host().TakeCalls();
    };
    visitAll(true);
    const double afterVisits = ResidentMebibytes();
    const double held = HeldMebibytes();
    for (int round = 1; round <= kRounds; ++round) visitAll(round % kRoundsPerDrawnOne == 0);
    return {{"memory/after visiting every view", afterVisits, "", 120, "MiB"},
            {"memory/growth in 1000 more rounds", HeldMebibytes() - held, "", 2, "MiB"}};
}

const bench::Registration openings(bench::Survey{"views", TimeOpenings});
const bench::Registration memory(bench::Survey{"memory", WatchMemory});

}  // namespace

namespace bench {

void SaveScreens(const std::string& folder) {
    const auto save = [&](const std::string& name) {
        const std::string file = folder + "/" + name;
        platform::WriteFileAtomically(file + ".png",
                                      platform::TextOf(platform::Display::Get().Capture()->EncodePng()));
        platform::WriteFileAtomically(file + ".shown.png",
                                      platform::TextOf(platform::Display::Get().Shown()->EncodePng()));
    };
    // Brisk, slow and sudden moves, and the ends, in lists that have only just come into view.
    const auto scrollLists = [&](RunningGame& game, const std::string& view) {
        int number = 0;
        for (const platform::WidgetReport& widget : programs::Driver::Tree(view)) {
            auto* list =
                dynamic_cast<platform::List*>(programs::Driver::Find(view + "/" + widget.path).Get());
            if (!list || !list->CanScroll()) continue;
            platform::ScrollPane& scroll = *list->Scroll();
            const std::string name = view + ".list" + std::to_string(number++);
            for (int frame = 1; frame <= 24; ++frame) {
                scroll.SetPosition(scroll.Position() + (frame < 12 ? 23.5f : 7.25f));
                game.DrawnFrame();
                if (frame % 6 == 0) save(name + ".step" + std::to_string(frame));
            }
            for (const float share : {0.5f, 1.0f, 0.37f, 0.0f}) {
                scroll.SetPosition(scroll.Range() * share);
                game.DrawnFrame();
                save(name + ".at" + std::to_string(static_cast<int>(share * 100)));
            }
        }
    };

    RunningGame game;
    const std::vector<Visit> visits = AllVisits();
    for (const Visit& visit : visits) {
        Open(game, visit);
        save(visit.view);
        scrollLists(game, visit.view);
        ReturnToLobby(game);
        game.Settle();
    }
}

}  // namespace bench
