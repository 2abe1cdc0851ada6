#pragma once

#include "app/protocol/game_messages.h"
#include "server/world.h"

namespace server {

/// A prize of any game.
using Award = S2C_scratcher_data_award;

Award CreditAward(int diamonds);
/// The diamonds of a row of a prize table, with the ad that the row names.
Award CreditAwardOf(const Json& row);
/// Always collected through a video: the client has no other way for cash.
Award CashAward(float dollars);
Award PiecesAward(int cardId, int pieces);

/// The award that waits in `game` (a `scratcherType` name, or any other), drawn first if there is none. It
/// is held until it is paid, so playing again neither loses it nor draws a better one.
const Award& HoldAward(Player player, const std::string& game, Award (*draw)(Player));

/// Puts this award in place of the one held, or of the next one drawn.
void SetHeldAward(Player player, const std::string& game, Award award);

/// Pays the held award and forgets it. Refuses when there is none.
void PayHeldAward(Player player, const std::string& game);

}  // namespace server
