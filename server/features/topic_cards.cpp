#include "server/features/topic_cards.h"

#include <algorithm>

#include "app/protocol/game_messages.h"
#include "server/features.h"

namespace server {
namespace {

constexpr int kEnergyPerPiece = 100;
/// Spread evenly over twelve cards, pieces would take days to merge the first one.
constexpr double kChanceOfBegunCard = 0.6;

const Json& LevelRow(const GameData& data, int level) {
    return data.Row("Card", "id", level);
}

int PiecesNeeded(const GameData& data, int level) {
    return LevelRow(data, level)["piecesCount"].AsInt();
}

int MaxLevel(const GameData& data) {
    return data.Table("Card").back()["id"].AsInt();
}

ConstellationCard* FindCard(Player player, int id) {
    std::vector<ConstellationCard>& cards = player.State<TopicCards>().cards;
    const auto found = std::ranges::find(cards, id, &ConstellationCard::id);
    return found != cards.end() ? &*found : nullptr;
}

void FillBasic(Player player, Basic& basic) {
    basic.constellation_cards = MakeList<Ref<ConstellationCard>>();
    for (const Json& row : player.world.data.Table("CardName")) {
        const int id = row["id"].AsInt();
        const ConstellationCard* card = FindCard(player, id);
        basic.constellation_cards->push_back(
            Make<ConstellationCard>(card ? *card : ConstellationCard{.id = id}));
    }
}

/// A card holds one production at most, and begins the next when it is claimed.
S2C_get_card_award_data ClaimProduction(Player player, const C2S_get_card_award_data& request) {
    ConstellationCard* card = FindCard(player, request.id);
    Require(card && card->lv > 0, "CARD LOCKED");
    const Json& level = LevelRow(player.world.data, card->lv);
    Require(player.world.now - card->last_time >= level["coolTime"].AsInt(), "NOT READY");

    const int diamonds = level["reward"].AsInt();
    card->last_time = player.world.now;
    card->credits = TruncateToInt(static_cast<double>(card->credits) + diamonds);
    // The client asks for nothing after a claim.
    player.GrantPrize(diamonds);
    return {.id = card->id, .credit = diamonds};
}

}  // namespace

int DrawTopicCard(Player player) {
    World& world = player.world;
    std::vector<int> begun;
    for (const ConstellationCard& card : player.State<TopicCards>().cards) {
        if (card.chip > 0 && card.lv < MaxLevel(world.data)) begun.push_back(card.id);
    }
    if (!begun.empty() && world.dice.Chance(kChanceOfBegunCard)) return world.dice.Pick(begun);
    return world.dice.Pick(world.data.Table("CardName"))["id"].AsInt();
}

void GrantPieces(Player player, int cardId, int pieces) {
    const GameData& data = player.world.data;
    ConstellationCard* known = FindCard(player, cardId);
    ConstellationCard& card =
        known ? *known : player.State<TopicCards>().cards.emplace_back(ConstellationCard{cardId});
    const int levelBefore = card.lv;

    card.chip += pieces;
    while (card.lv < MaxLevel(data) && card.chip >= PiecesNeeded(data, card.lv)) {
        card.chip -= PiecesNeeded(data, card.lv++);
    }
    card.chip = std::min(card.chip, PiecesNeeded(data, card.lv));
    card.energy = card.lv > 0 ? card.chip * kEnergyPerPiece : 0;

    if (card.lv == levelBefore) return;
    if (levelBefore == 0) card.last_time = player.world.now;
    player.Push<S2C_card_level_up>({.id = card.id, .lv = card.lv});
}

void AddTopicCards(Features& features) {
    features.Answer<C2S_get_card_award, S2C_get_card_award, ClaimProduction>();
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
