/*
 * Declares the rows and models of the scratch card and golden egg tables. The three kinds of
 * scratch card share their columns through BaseScratchVO, and each has its own row type and model.
 * Several models name the same workbook in DescName and differ only in VOName. The code here holds
 * data only and makes no draw.
 */
#pragma once

#include "app/prelude.h"
#include "framework/core/tables/base_vo_model.h"

namespace ProjectApp {

/// One prize of a scratch card. It is the server that draws from the tables of this file.
struct BaseScratchVO : BaseVO {
    int scratchType = 0;
    int rewardDiamonds = 0;
    int rewardPieces = 0;
    bool showInterstitial = false;
    bool showVideo = false;

    std::string VOName() const override { return "BaseScratch"; }
    RECORD_FIELDS_WITH_BASE(BaseScratchVO, BaseVO, scratchType, rewardDiamonds, rewardPieces,
                            showInterstitial, showVideo)
};

// Adds no columns. The separate type gives the table its own model and name, and its rows can
// still be handled as BaseScratchVO.
struct DailyScratchVO : BaseScratchVO {
    std::string VOName() const override { return "DailyScratch"; }
    // The base named here is BaseScratchVO, not BaseVO, because the shared columns are declared
    // there; the list after it is empty as there are none to add.
    RECORD_FIELDS_WITH_BASE(DailyScratchVO, BaseScratchVO, )
};

class DailyScratchVOModel : public BaseVOModel<DailyScratchVOModel, DailyScratchVO> {
public:
    // The same workbook as for ClaimScratch and PayScratch, so VOName is what tells the three
    // tables apart.
    std::string DescName() const override { return "G_刮刮乐数值表_A.xlsx"; }
    std::string VOName() const override { return "DailyScratch"; }
};

struct ClaimScratchVO : BaseScratchVO {
    std::string VOName() const override { return "ClaimScratch"; }
    RECORD_FIELDS_WITH_BASE(ClaimScratchVO, BaseScratchVO, )
};

class ClaimScratchVOModel : public BaseVOModel<ClaimScratchVOModel, ClaimScratchVO> {
public:
    std::string DescName() const override { return "G_刮刮乐数值表_A.xlsx"; }
    std::string VOName() const override { return "ClaimScratch"; }
};

// The only scratch row with a column of its own besides the shared ones.
struct PayScratchVO : BaseScratchVO {
    int sameNumberCount = 0;

    // Without this override a row would report the inherited name "BaseScratch", which belongs to
    // no model here.
    std::string VOName() const override { return "PayScratch"; }
    RECORD_FIELDS_WITH_BASE(PayScratchVO, BaseScratchVO, sameNumberCount)
};

class PayScratchVOModel : public BaseVOModel<PayScratchVOModel, PayScratchVO> {
public:
    std::string DescName() const override { return "G_刮刮乐数值表_A.xlsx"; }
    std::string VOName() const override { return "PayScratch"; }
};

// Describes a card in the list rather than a prize, so it derives from BaseVO and has none of the
// reward columns.
struct ScratchVO : BaseVO {
    NullableString name;
    int priority = 0;

    std::string VOName() const override { return "Scratch"; }
    RECORD_FIELDS_WITH_BASE(ScratchVO, BaseVO, name, priority)
};

class ScratchVOModel : public BaseVOModel<ScratchVOModel, ScratchVO> {
public:
    std::string DescName() const override { return "G_刮刮乐排序表_A.xlsx"; }
    std::string VOName() const override { return "Scratch"; }
};

// Has the same two reward columns as BaseScratchVO but is not derived from it, so code written for
// scratch prizes does not accept these rows.
struct GoldEggVO : BaseVO {
    float rate = 0;
    int rewardDiamonds = 0;
    int rewardPieces = 0;

    std::string VOName() const override { return "GoldEgg"; }
    RECORD_FIELDS_WITH_BASE(GoldEggVO, BaseVO, rate, rewardDiamonds, rewardPieces)
};

class GoldEggVOModel : public BaseVOModel<GoldEggVOModel, GoldEggVO> {
public:
    std::string DescName() const override { return "Q_敲金蛋表_A.xlsx"; }
    std::string VOName() const override { return "GoldEgg"; }
};

// A second table from the golden egg workbook, with one amount and its type in each row instead of
// separate columns for diamonds and pieces.
struct GoldEggRewardVO : BaseVO {
    int reward = 0;
    // Text here, whereas TaskVO::rewardType is an int; the two cannot be compared directly.
    NullableString rewardType;

    std::string VOName() const override { return "GoldEggReward"; }
    RECORD_FIELDS_WITH_BASE(GoldEggRewardVO, BaseVO, reward, rewardType)
};

class GoldEggRewardVOModel : public BaseVOModel<GoldEggRewardVOModel, GoldEggRewardVO> {
public:
    std::string DescName() const override { return "Q_敲金蛋表_A.xlsx"; }
    std::string VOName() const override { return "GoldEggReward"; }
};

}  // namespace ProjectApp
