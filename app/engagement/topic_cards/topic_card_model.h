#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/prelude.h"
#include "framework/core/modules/base_model.h"

namespace ProjectApp {

class CardNameVOModel;
class CardVOModel;
struct CardVO;

/// One topic card, as the server last described it.
struct TopicCardInfo {
    std::string cardName;
    int id = 0;
    /// 0 while the card is locked.
    int lv = 0;
    /// Pieces towards the merge or the next level.
    int chip = 0;
    int energy = 0;
    /// The server time at which the running production began.
    int last_time = 0;
    /// Diamonds produced so far.
    int credits = 0;

    /// The row of its level; empty for a level that the table lacks.
    Ref<CardVO> GetCurrentCardVO() const;
};

/// The player's collection.
class TopicCardModel : public BaseModel {
public:
    Ref<CardNameVOModel> CardNameModel() const { return cardNameModel; }
    Ref<CardVOModel> CardModel() const { return cardModel; }

    /// Empty when there is no such card.
    Ref<TopicCardInfo> GetTopicCardInfo(int id) const;
    Ref<TopicCardInfo> GetTopicCardInfo(std::string_view cardName) const;

    /// In the order of the table of names.
    std::vector<Ref<TopicCardInfo>> topicCardList;

private:
    void OnInit() override;
    void OnReadData() override { InitTopicCardList(); }
    void InitTopicCardList();

    Ref<CardNameVOModel> cardNameModel;
    Ref<CardVOModel> cardModel;
};

}  // namespace ProjectApp
