/*
 * Copies the numbered rows of the "GameCommon" table into the named integers of
 * GameCommonVOStatic.
 */
#include "app/shell/tables/common_tables.h"

#include "platform/base/text.h"

namespace ProjectApp {

void GameCommonVOModel::InitVOStatic() {
    GameCommonVOStatic::InitField();
}

void GameCommonVOStatic::InitField() {
    GameCommonVOStatic& s = Get();
    int id = 0;
    // The position in this list is the row id: DailyScratchCoolTime reads row 1, GoldEggCoolTime
    // row 4 and DailyScratchCashReward row 13. A field inserted in the middle would shift every
    // later one to the wrong row.
    for (int* field : {&s.DailyScratchCoolTime, &s.ClaimScratchCoolTime, &s.ClaimScratchVideoCoolTime,
                       &s.GoldEggCoolTime, &s.BackReward, &s.BackRewardSpaceTime, &s.BackRewardCount,
                       &s.PayScratchPrice, &s.InviteReward, &s.PayScratchVideoCount,
                       &s.DailyScratchCashDayCount, &s.DailyScratchCashCount, &s.DailyScratchCashReward}) {
        const Ref<GameCommonVO> row = GameCommonVOModel::Instance()->GetVO(++id);
        *field = row ? ParseInt(row->staticValue).value_or(0) : 0;
    }
}

}  // namespace ProjectApp
