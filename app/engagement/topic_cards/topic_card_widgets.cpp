/*
 * Builds the address of a card's picture from its name, and turns pieces into energies for a
 * progress bar.
 */
#include "app/engagement/topic_cards/topic_card_widgets.h"

#include <algorithm>

#include "app/engagement/topic_cards/topic_card_model.h"
#include "app/shell/common/common_load_mgr.h"
#include "app/shell/tables/topic_card_tables.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/progress_bar.h"

namespace ProjectApp {

std::string CardPictureUrl(const TopicCardInfo& card) {
    return CommonLoadMgr::Instance()->LoadGameVellumUrl("img_" + card.cardName);
}

void ShowCardPicture(Loader& loader, const TopicCardInfo& card) {
    loader.SetURL(CardPictureUrl(card));
}

void ShowEnergies(ProgressBar& bar, const TopicCardInfo& card, int piecesWon) {
    const Ref<CardVO> level = card.GetCurrentCardVO();
    bar.SetVisible(level != nullptr);
    if (!level) return;
    // Pieces beyond the level's need raise the card; they fill the bar and no more.
    const double need = static_cast<double>(level->piecesCount) * kEnergiesPerPiece;
    bar.SetMax(need);
    // With piecesCount 20, chip 12 and 3 pieces won, the bar stands at 1500 of 2000; with 10 won,
    // 2200 is cut to 2000. The chip count becomes a double before the sum, so large counts do not
    // overflow an int.
    bar.SetValue(std::min((static_cast<double>(card.chip) + piecesWon) * kEnergiesPerPiece, need));
}

}  // namespace ProjectApp
