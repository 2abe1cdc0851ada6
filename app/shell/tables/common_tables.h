/*
 * Declares the rows and models of three general tables: numbers, texts and game settings. The
 * first two have a key index, while the settings are fetched by id.
 * GameCommonVOModel::InitVOStatic then copies those settings into GameCommonVOStatic, where other
 * code can read them as plain integers.
 */
#pragma once

#include "app/prelude.h"
#include "framework/core/tables/base_vo_model.h"

namespace ProjectApp {

/// A number, found by its key.
struct CommonVO : BaseVO {
    float value = 0;

    std::string VOName() const override { return "Common"; }
    RECORD_FIELDS_WITH_BASE(CommonVO, BaseVO, value)
};

class CommonVOModel : public BaseVOModel<CommonVOModel, CommonVO> {
public:
    std::string DescName() const override { return "T_通用表_A.xlsx"; }
    std::string VOName() const override { return "Common"; }
    bool HasKeyIndex() const override { return true; }
};

/// A text, found by its key.
struct LanguageVO : BaseVO {
    // May hold the placeholder {0}, which TaskVO::GetName replaces with the task's target: "Play
    // {0} games" with a target of 5 becomes "Play 5 games".
    NullableString en;

    std::string VOName() const override { return "Language"; }
    RECORD_FIELDS_WITH_BASE(LanguageVO, BaseVO, en)
};

class LanguageVOModel : public BaseVOModel<LanguageVOModel, LanguageVO> {
public:
    std::string DescName() const override { return "Y_语言表_A.xlsx"; }
    std::string VOName() const override { return "Language"; }
    bool HasKeyIndex() const override { return true; }
};

// Values are kept as text and parsed in GameCommonVOStatic::InitField, which goes by the row id
// and does not look at staticKey.
struct GameCommonVO : BaseVO {
    NullableString staticKey;
    NullableString staticValue;

    std::string VOName() const override { return "GameCommon"; }
    RECORD_FIELDS_WITH_BASE(GameCommonVO, BaseVO, staticKey, staticValue)
};

// Has no key index of its own choosing, unlike the two models above, since InitField asks for rows
// by number.
class GameCommonVOModel : public BaseVOModel<GameCommonVOModel, GameCommonVO> {
public:
    std::string DescName() const override { return "Y_游戏通用表_A.xlsx"; }
    std::string VOName() const override { return "GameCommon"; }

protected:
    void InitVOStatic() override;
};

/// The "GameCommon" rows of the ids 1 to 13, by name.
struct GameCommonVOStatic : ProcessWide<GameCommonVOStatic> {
    /// A row that is missing or holds no integer gives 0.
    static void InitField();

    // The link between a field and its row is the list in InitField, not the order here. A 0 can
    // mean a real zero, an unusable row or a table that has not been read yet.
    int DailyScratchCoolTime = 0;
    int ClaimScratchCoolTime = 0;
    int ClaimScratchVideoCoolTime = 0;
    int GoldEggCoolTime = 0;
    int BackReward = 0;
    int BackRewardSpaceTime = 0;
    int BackRewardCount = 0;
    int PayScratchPrice = 0;
    int InviteReward = 0;
    int PayScratchVideoCount = 0;
    int DailyScratchCashDayCount = 0;
    int DailyScratchCashCount = 0;
    int DailyScratchCashReward = 0;
};

}  // namespace ProjectApp
