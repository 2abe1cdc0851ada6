#pragma once

#include "server/world.h"

namespace server {

struct TopicCards {
    static constexpr const char* kRecord = "topic_cards";

    /// Only those of which the player has won a piece.
    std::vector<ConstellationCard> cards;

    RECORD_FIELDS(TopicCards, cards)
};

/// The id of the card that the player's next pieces belong to.
int DrawTopicCard(Player player);

/// Adds pieces to a card, raising its level as far as they reach and announcing that to the player.
void GrantPieces(Player player, int cardId, int pieces);

}  // namespace server
