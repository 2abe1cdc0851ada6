#pragma once

#include "app/prelude.h"
#include "framework/core/tables/base_vo_model.h"

namespace ProjectApp {

/// One topic card.
struct CardNameVO : BaseVO {
    /// Also the stem of its pictures' names.
    NullableString cardName;

    std::string VOName() const override { return "CardName"; }
    RECORD_FIELDS_WITH_BASE(CardNameVO, BaseVO, cardName)
};

class CardNameVOModel : public BaseVOModel<CardNameVOModel, CardNameVO> {
public:
    std::string DescName() const override { return "Z_主题卡牌等级表_A.xlsx"; }
    std::string VOName() const override { return "CardName"; }
};

/// One level of the topic cards. The id is the level, from 0 up to that of the last row.
struct CardVO : BaseVO {
    /// Pieces needed to leave this level.
    int piecesCount = 0;
    /// Seconds between two generations.
    int coolTime = 0;
    /// Diamonds of one generation.
    int reward = 0;

    std::string VOName() const override { return "Card"; }
    RECORD_FIELDS_WITH_BASE(CardVO, BaseVO, piecesCount, coolTime, reward)
};

class CardVOModel : public BaseVOModel<CardVOModel, CardVO> {
public:
    std::string DescName() const override { return "Z_主题卡牌等级表_A.xlsx"; }
    std::string VOName() const override { return "Card"; }
};

}  // namespace ProjectApp
