#pragma once

#include "app/prelude.h"
#include "platform/toolkit/widget_fwd.h"

namespace ProjectApp {

struct TopicCardInfo;

inline constexpr int kEnergiesPerPiece = 100;

/// What the collection and the pop-ups show alike.
/// Where the card's picture is.
std::string CardPictureUrl(const TopicCardInfo& card);
void ShowCardPicture(Loader& loader, const TopicCardInfo& card);
/// The card's pieces and those just won, out of what its level needs. Hidden for an unknown level.
void ShowEnergies(ProgressBar& bar, const TopicCardInfo& card, int piecesWon = 0);

}  // namespace ProjectApp
