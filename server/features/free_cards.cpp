#include "server/features/free_cards.h"

#include <algorithm>

#include "server/features.h"
#include "server/features/awards.h"
#include "server/features/topic_cards.h"

namespace server {
namespace {

/// The `scratchType` of a prize row.
enum class PrizeKind { Diamonds = 1, Pieces = 2, Cash = 3 };

int DailyCardsLeft(Player player) {
    return kCardDesigns - static_cast<int>(FreeCardsOf(player).finished.size());
}

bool HasClaimCard(Player player) {
    return player.world.now >= FreeCardsOf(player).claimTime;
}

/// Counts a cash prize against the limits of a day and of an account; false when there is no room for it.
bool TakeCashPrize(Player player) {
    const World& world = player.world;
    FreeCards& cards = FreeCardsOf(player);
    if (std::exchange(cards.cashDay, world.Today()) != world.Today()) cards.cashPrizesThatDay = 0;
    if (!player.State<Account>().gifts_switch ||
        cards.cashPrizesThatDay >= world.data.Setting("DailyScratchCashDayCount") ||
        cards.cashPrizes >= world.data.Setting("DailyScratchCashCount")) {
        return false;
    }
    ++cards.cashPrizesThatDay;
    ++cards.cashPrizes;
    return true;
}

/// Every row of the table is as likely. A cash row pays its diamonds once the cash is used up.
Award DrawFrom(Player player, std::string_view table) {
    const GameData& data = player.world.data;
    const Json& row = player.world.dice.Pick(data.Table(table));
    const auto kind = FromJson<PrizeKind>(row["scratchType"]);
    if (kind == PrizeKind::Pieces) return PiecesAward(DrawTopicCard(player), row["rewardPieces"].AsInt());
    if (kind == PrizeKind::Cash && TakeCashPrize(player)) {
        const int cents = data.Setting("DailyScratchCashReward");
        return CashAward(static_cast<float>(cents) / 100);
    }
    return CreditAwardOf(row);
}

S2C_scratcher_data Play(Player player, const C2S_scratcher_data& request) {
    const bool isDaily = request.game == scratcherType::daily_scratcher;
    Require(isDaily || request.game == scratcherType::claim_scratcher, "UNKNOWN GAME");
    Require(isDaily ? DailyCardsLeft(player) > 0 : HasClaimCard(player), "NO CARD LEFT");
    const auto drawDaily = [](Player winner) { return DrawFrom(winner, "DailyScratch"); };
    const auto drawClaim = [](Player winner) { return DrawFrom(winner, "ClaimScratch"); };
    return {.game = request.game,
            .award = Make<Award>(HoldAward(player, request.game, isDaily ? +drawDaily : +drawClaim))};
}

/// Only the claim names the design, so only the claim uses a card up.
void FinishDailyCard(Player player, int design) {
    FreeCards& cards = FreeCardsOf(player);
    Require(design >= 1 && design <= kCardDesigns, "UNKNOWN CARD");
    Require(std::ranges::count(cards.finished, design) == 0, "ALREADY SCRATCHED");
    cards.finished.push_back(design);
    if (cards.refillTime == 0) {
        cards.refillTime = player.world.now + player.world.data.Setting("DailyScratchCoolTime");
    }
}

/// While the daily cards count down, the lobby asks a video for the claim card; it then returns sooner.
void FinishClaimCard(Player player, int /*design*/) {
    FreeCards& cards = FreeCardsOf(player);
    const char* coolTime = cards.refillTime != 0 ? "ClaimScratchVideoCoolTime" : "ClaimScratchCoolTime";
    cards.claimTime = player.world.now + player.world.data.Setting(coolTime);
}

void FillBasic(Player player, Basic& basic) {
    const FreeCards& cards = FreeCardsOf(player);
    basic.daily_scratcher =
        Make<DailyScratcher>(DailyCardsLeft(player), cards.refillTime, MakeList(cards.finished));
    basic.claim_scratcher =
        HasClaimCard(player) ? Make<ClaimScratcher>(1, 0) : Make<ClaimScratcher>(0, cards.claimTime);
}

}  // namespace

FreeCards& FreeCardsOf(Player player) {
    FreeCards& cards = player.State<FreeCards>();
    if (cards.refillTime != 0 && player.world.now >= cards.refillTime) {
        cards.finished.clear();
        cards.refillTime = 0;
    }
    return cards;
}

void AddFreeCards(Features& features) {
    features.Answer<C2S_scratcher, S2C_scratcher, Play>();
    features.cardClaims.Set(scratcherType::daily_scratcher, FinishDailyCard);
    features.cardClaims.Set(scratcherType::claim_scratcher, FinishClaimCard);
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
