#include "server/features/topic_cards.h"

#include <algorithm>

#include "app/protocol/game_messages.h"
#include "server/features.h"

namespace server {
namespace {

constexpr int kEnergyPerPiece = 100;
/// Spread evenly over twelve cards, pieces would take days to merge the first one.
constexpr double kChanceOfBegunCard = 0.6;

int PiecesNeeded(const GameData& data, int level) {
    return data.Row("Card", "id", level)["piecesCount"].AsInt();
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
    ConstellationCard& card = known ? *known : player.State<TopicCards>().cards.emplace_back(cardId);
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
    features.basicParts.push_back(FillBasic);
}

}  // namespace server
