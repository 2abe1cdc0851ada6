/*
 * Builds the list of cards from the table of names and finds cards in it by id or by name.
 */
#include "app/engagement/topic_cards/topic_card_model.h"

#include "app/shell/tables/topic_card_tables.h"

namespace ProjectApp {

Ref<CardVO> TopicCardInfo::GetCurrentCardVO() const {
    return CardVOModel::Instance()->GetVO(lv);
}

void TopicCardModel::OnInit() {
    cardModel = CardVOModel::Instance();
    cardNameModel = CardNameVOModel::Instance();
}

void TopicCardModel::InitTopicCardList() {
    // Emptied first, so that reading the data again does not double the list. The new cards start
    // at level 0 without pieces, and cards handed out before are no longer the list's own.
    topicCardList.clear();
    for (const Ref<CardNameVO>& row : cardNameModel->GetList()) {
        topicCardList.push_back(Make<TopicCardInfo>(TopicCardInfo{.cardName = row->cardName, .id = row->id}));
    }
}

Ref<TopicCardInfo> TopicCardModel::GetTopicCardInfo(int id) const {
    for (const Ref<TopicCardInfo>& card : topicCardList) {
        if (card->id == id) return card;
    }
    return nullptr;
}

Ref<TopicCardInfo> TopicCardModel::GetTopicCardInfo(std::string_view cardName) const {
    for (const Ref<TopicCardInfo>& card : topicCardList) {
        if (card->cardName == cardName) return card;
    }
    return nullptr;
}

}  // namespace ProjectApp
